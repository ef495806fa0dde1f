#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "firmware/hexfile.h"
#include "firmware/parttable.h"

// The Intel HEX reader on any text: it must never read beyond its input, and an image it
// accepts holds data, stays within the limit and reads the same with other line ends.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto image = ParseHexImage(text, kLargestApplicationSpace);
    if (!image) return 0;
    if (image->isEmpty() || image->size() > kLargestApplicationSpace) std::abort();
    // CR LF and LF are the same line end; a text without CR must read the same after the change.
    if (!text.contains('\r')) {
        QByteArray crlf = text;
        crlf.replace("\n", "\r\n");
        const auto again = ParseHexImage(crlf, kLargestApplicationSpace);
        if (!again || *again != *image) std::abort();
    }
    return 0;
}
