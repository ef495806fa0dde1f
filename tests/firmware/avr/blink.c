// A small program for the ATmega328p, the firmware image of the update tests: it blinks the
// LED on PB5 in a pattern read from flash. The pattern holds the bytes 0x13 and 0xA5, which the
// bootloader protocol must escape.
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <util/delay.h>

static const uint8_t kPattern[] PROGMEM = {0x13, 0xA5, 0x05, 0x13, 0xA5, 0xA5, 0x13, 0x20};

int main(void) {
    DDRB |= _BV(DDB5);
    for (;;) {
        for (uint8_t i = 0; i < sizeof kPattern; ++i) {
            const uint8_t step = pgm_read_byte(&kPattern[i]);
            PORTB ^= _BV(PORTB5);
            for (uint8_t t = 0; t < (step & 0x0F); ++t) _delay_ms(25);
        }
    }
}
