#pragma once

#include <QDoubleSpinBox>

/// A field for a decimal number (an elevation, a QNH): "." and "," both type the decimal sign,
/// in every language, because keyboards and numeric keypads type either. The field shows the
/// sign of its language at once, so the value read is the value shown; it takes no group
/// separators, so "1,5" in English is never read as 15.
class TDecimalEdit : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit TDecimalEdit(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& pos) const override;
    double valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    /// Either decimal sign between the prefix and the suffix becomes the language's.
    QString withOwnDecimalSign(QString text) const;
    void refuseGroupSeparators();
};
