/*
 * A double spin box that takes either '.' or ',' as the decimal sign. It rewrites both to the
 * locale's sign before Qt's own validation, parsing and fixup, and keeps its locale set to omit
 * and reject group separators, reapplied after every locale change.
 */
#include "app/decimaledit.h"

#include <QEvent>
#include <QLocale>

TDecimalEdit::TDecimalEdit(QWidget* parent) : QDoubleSpinBox(parent) { refuseGroupSeparators(); }

void TDecimalEdit::refuseGroupSeparators() {
    QLocale own = locale();
    own.setNumberOptions(own.numberOptions() | QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    // setLocale sends a LocaleChange event back to changeEvent, so setting it only when the
    // options differ keeps that from recursing without end.
    if (own.numberOptions() != locale().numberOptions()) setLocale(own);
}

void TDecimalEdit::changeEvent(QEvent* event) {
    QDoubleSpinBox::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) refuseGroupSeparators();
}

QString TDecimalEdit::withOwnDecimalSign(QString text) const {
    const QString sign = locale().decimalPoint();
    // A decimal sign of more than one character cannot replace a single character without changing
    // the text's length, so the text is then returned unchanged.
    if (sign.size() != 1) return text;
    const qsizetype begin = text.startsWith(prefix()) ? prefix().size() : 0;
    const qsizetype end = text.endsWith(suffix()) ? text.size() - suffix().size() : text.size();
    for (qsizetype i = begin; i < end; ++i) {
        if (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(',')) text[i] = sign.at(0);
    }
    return text;
}

QValidator::State TDecimalEdit::validate(QString& text, int& pos) const {
    text = withOwnDecimalSign(text);  // same length: the cursor stays where it was
    return QDoubleSpinBox::validate(text, pos);
}

double TDecimalEdit::valueFromText(const QString& text) const {
    return QDoubleSpinBox::valueFromText(withOwnDecimalSign(text));
}

void TDecimalEdit::fixup(QString& input) const {
    input = withOwnDecimalSign(input);
    QDoubleSpinBox::fixup(input);
}
