#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include "files/logfile.h"

// The texts the file layer reports, in the user's language; the window shows them as they stand.

inline QString WrongFileFormatText() {
    return QCoreApplication::translate("FileErrors", "Wrong file format.");
}
inline QString VersionNotImplementedText() {
    return QCoreApplication::translate("FileErrors", "This version of log file is not implemented.");
}
inline QString UnsupportedFormatText() {
    return QCoreApplication::translate("FileErrors", "This file format is not supported.");
}
inline QString DamagedFileText() {
    return QCoreApplication::translate("FileErrors", "The file is damaged or incomplete.");
}
inline QString NoSamplesText() {
    return QCoreApplication::translate("FileErrors", "The file holds no samples.");
}
/// A count with the digits grouped as the user's language groups them: "16,777,216" in English,
/// "16 777 216" in Czech.
inline QString GroupedCountText(qint64 count) {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(count);
}
inline QString TooManySamplesText() {
    return QCoreApplication::translate(
               "FileErrors", "The file holds a log of more than %1 samples, more than any log can have.")
        .arg(GroupedCountText(kLogMaxSamples));
}
inline QString TooManyLogsText() {
    return QCoreApplication::translate("FileErrors",
                                       "The file holds more than %1 logs, more than any log list can have.")
        .arg(GroupedCountText(kLogFileMaxLogs));
}
/// A log that holds a value no recording can: "Log 2 holds at sample 15 an altitude of ...".
inline QString ImpossibleValueText(int logNumber, const QString& what) {
    return QCoreApplication::translate("FileErrors", "The file is damaged: log %1 holds %2.")
        .arg(logNumber)
        .arg(what);
}
inline QString NoLogSelectedText() {
    return QCoreApplication::translate("FileErrors", "A log has to be selected.");
}
inline QString BackgroundImageNoticeText() {
    return QCoreApplication::translate(
        "FileErrors",
        "The file you are about to save contains\r\nan external reference to the background image file.\r\n"
        "This link may become invalid either in the future\r\nor on another computer.");
}
