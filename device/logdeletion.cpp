/*
 * Erases every log in the device: "lgc" goes out without waiting for an answer, the observer's
 * window opens, and after a 100 ms delay a fixed countdown of 130 ticks of 100 ms runs on the
 * link's clock, since the device never reports the end of its erase. Then "meas" is retried for
 * about ten seconds; any non-empty answer makes the result true.
 */
#include "device/logdeletion.h"

#include <QCoreApplication>

#include "link/devicelink.h"
#include "device/logdownload.h"
#include "support/delay.h"

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LogDeletion)
};
}  // namespace

QString DeleteConfirmTitle() { return Texts::tr("Delete logs"); }

QString DeleteConfirmText() {
    return Texts::tr("Do you really want to delete all the logs from the VUMA device?");
}

QString LostConnectionText() {
    return Texts::tr(
        "Lost connection with VUMA device. Please rerun\r\nthe delete command, otherwise the next\r\nsession "
        "might not be logged properly.");
}

// Integer division rounds down: counter 65 of 130 gives "50%".
QString DeletionPercentText(int counter) {
    return QString::number(counter * 100 / kDeleteTicks) + QLatin1Char('%');
}

bool DeleteLogs(DeviceLink& link, DeletionObserver& observer) {
    Clock& clock = link.clock();
    // Time-out 0: the line is written and nothing is read; the device stays silent while erasing.
    link.SendAndWait(QStringLiteral("lgc"), 0);

    observer.deletionShown();
    Delay(clock, kProgressStartDelayMs);
    observer.deletionStarted(kDeleteTicks);

    // A fixed countdown: the device does not report the end of the erase.
    int counter = 0;
    Timer tmDelete(clock, kDeleteTickMs, [&] {
        // Keeps counter at 130 if the timer fires again before stop, so no tick past 100% is
        // reported.
        if (counter >= kDeleteTicks) return;
        ++counter;
        observer.deletionTick(counter, DeletionPercentText(counter));
    });
    tmDelete.start();
    while (counter < kDeleteTicks) clock.pumpEvents(kDeleteTickMs);
    tmDelete.stop();

    observer.deletionChecking();
    bool answered = false;
    const quint32 t0 = clock.tickCount();
    // Unsigned subtraction keeps the elapsed time right across a tickCount wrap; with up to 1000
    // ms per try, about ten tries fit.
    while (clock.tickCount() - t0 <= kReconnectWindowMs) {
        answered = !link.SendAndWait(QStringLiteral("meas"), kReconnectAnswerMs).isEmpty();
        if (answered) break;
        clock.pumpEvents(0);
    }
    observer.deletionFinished();
    return answered;
}
