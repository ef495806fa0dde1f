#pragma once

#include <QSpinBox>

/// A whole-number spin field as the configuration dialog uses it: up and down buttons step by
/// the increment; typing accepts digits, "+", "-" and the locale's decimal separator up to a
/// number of characters, other printable keys are refused with a beep; text that is not a whole
/// number reads as the minimum; the value is kept inside the range whenever it is set and when
/// the field loses focus (an outside value becomes the nearer bound).
class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    TSpinEdit(int minimum, int maximum, int increment, int maxLength, QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isAllowed(QChar c) const;
    int m_maxLength;
};
