#include "app/spinedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

TSpinEdit::TSpinEdit(int minimum, int maximum, int increment, int maxLength, QWidget* parent)
    : QSpinBox(parent), m_maxLength(maxLength) {
    setRange(minimum, maximum);
    setSingleStep(increment);
    lineEdit()->setMaxLength(maxLength);
    // Text the field cannot read falls back to the nearest value of the range, which for every
    // range of the dialog is its minimum.
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

bool TSpinEdit::isAllowed(QChar c) const {
    return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') ||
           QLocale().decimalPoint().contains(c);
}

QValidator::State TSpinEdit::validate(QString& text, int&) const {
    if (text.size() > m_maxLength) return QValidator::Invalid;
    for (const QChar c : text) {
        if (!isAllowed(c)) return QValidator::Invalid;
    }
    // Any whole number is taken, also outside the range: setting the value pulls it in.
    bool ok = false;
    text.toInt(&ok);
    return ok ? QValidator::Acceptable : QValidator::Intermediate;
}

int TSpinEdit::valueFromText(const QString& text) const {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : minimum();
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isPrint() && !isAllowed(typed.at(0))) {
        QApplication::beep();
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}
