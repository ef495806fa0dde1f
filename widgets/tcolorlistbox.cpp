/*
 * Keeps one text and one colour per item of a list widget: the text is the item's display text and
 * the colour is a QColor in the decoration role, converted from and to 0x00BBGGRR integers at the
 * public methods. ColorSwatchDelegate paints the swatch at the left of each cell and moves both
 * the text and the in-place editor to the right of it. A finished edit passes through
 * setModelData, which ignores unchanged text, asks the optional name check, and then emits either
 * renameRefused or itemRenamed. The mouse and key overrides turn right presses and the Delete key
 * into signals, and report selections the user makes.
 */
#include "widgets/tcolorlistbox.h"

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {
// The low byte is red, so 0x0000FF becomes QColor(255, 0, 0); toBgr reverses this and drops alpha.
QColor fromBgr(quint32 c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
quint32 toBgr(const QColor& c) {
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

// Text and editor start kSwatchWidth + 2 * kSwatchGap = 22 pixels right of the cell's left edge.
constexpr int kSwatchWidth = 14;
constexpr int kSwatchGap = 4;
}  // namespace

/// Draws the colour swatch in front of each name and gives the in-place editor its length limit.
class ColorSwatchDelegate : public QStyledItemDelegate {
public:
    explicit ColorSwatchDelegate(TColorListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // The swatch is drawn here, not as a decoration icon, so it keeps its size at any font.
        opt.features &= ~QStyleOptionViewItem::HasDecoration;
        opt.icon = QIcon();
        const QRect cell = opt.rect;
        // The style draws the text and selection only in what is left of the cell, after the
        // swatch's 22 pixels.
        opt.rect.setLeft(cell.left() + kSwatchWidth + 2 * kSwatchGap);
        // Painted through the style, not the base delegate: the base would fill the option from the
        // index again and draw the colour a second time as an icon.
        const QWidget* view = opt.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);
        // The swatch sits 4 pixels in and 2 pixels down, 4 pixels shorter than the cell but never
        // under 4 high; a 20-pixel cell gives a 14×16 swatch.
        const QRect swatch(cell.left() + kSwatchGap, cell.top() + 2, kSwatchWidth,
                           std::max(4, cell.height() - 4));
        painter->fillRect(swatch, index.data(Qt::DecorationRole).value<QColor>());
        painter->setPen(opt.palette.color(QPalette::Text));
        // Shrunk by one pixel so the outline's right and bottom edges stay on the filled area.
        painter->drawRect(swatch.adjusted(0, 0, -1, -1));
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // At least 16 pixels high so the swatch keeps a usable height.
        return QSize(s.width() + kSwatchWidth + 2 * kSwatchGap, std::max(s.height(), 16));
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        // A limit of 0 leaves QLineEdit's own default maximum.
        if (m_list->maxEditLength() > 0) edit->setMaxLength(m_list->maxEditLength());
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<QLineEdit*>(editor)->setText(index.data(Qt::DisplayRole).toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        // Confirming the name unchanged emits neither signal.
        if (text == index.data(Qt::DisplayRole).toString()) return;
        // The check runs only when one is set; a non-empty reason refuses the name and the model
        // is left untouched.
        if (m_list->m_nameCheck) {
            const QString reason = m_list->m_nameCheck(text);
            if (!reason.isEmpty()) {
                Q_EMIT m_list->renameRefused(index.row(), reason);
                return;
            }
        }
        // The model takes the text before itemRenamed, so listeners read the new name.
        model->setData(index, text, Qt::DisplayRole);
        Q_EMIT m_list->itemRenamed(index.row(), text);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        // The editor covers only the text part, so the swatch stays visible while renaming.
        editor->setGeometry(option.rect.adjusted(kSwatchWidth + 2 * kSwatchGap, 0, 0, 0));
    }

private:
    TColorListBox* m_list;
};

TColorListBox::TColorListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new ColorSwatchDelegate(this));
    // EditKeyPressed is the platform's edit key (F2), so F2 and double click open the editor.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TColorListBox::addItem(const QString& text, quint32 color) { insertItem(count(), text, color); }

void TColorListBox::insertItem(int index, const QString& text, quint32 color) {
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::DecorationRole, fromBgr(color));
    // Without the editable flag neither the triggers nor editItem would open an editor.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    QListWidget::insertItem(index, item);
}

// takeItem yields null for an index out of range, and deleting null does nothing.
void TColorListBox::removeItem(int index) { delete takeItem(index); }

QString TColorListBox::itemText(int index) const {
    const auto* it = item(index);
    return it ? it->text() : QString();
}

void TColorListBox::setItemText(int index, const QString& text) {
    if (auto* it = item(index)) it->setText(text);
}

quint32 TColorListBox::itemColor(int index) const {
    const auto* it = item(index);
    // An index out of range reads as 0, the same as black.
    return it ? toBgr(it->data(Qt::DecorationRole).value<QColor>()) : 0;
}

void TColorListBox::setItemColor(int index, quint32 color) {
    if (auto* it = item(index)) it->setData(Qt::DecorationRole, fromBgr(color));
}

void TColorListBox::editItemText(int index) {
    if (auto* it = item(index)) {
        // The edited item becomes current first, so selection and editor agree.
        setCurrentItem(it);
        editItem(it);
    }
}

void TColorListBox::mousePressEvent(QMouseEvent* event) {
    const QModelIndex under = indexAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        // The base handler is skipped, so a right press never changes the selection.
        Q_EMIT rightMouseDown(under.isValid() ? under.row() : -1);
        event->accept();
        return;
    }
    // A click below the last item keeps the selection as it is.
    if (event->button() == Qt::LeftButton && !under.isValid()) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
    // Emitted after the base handler has moved the current row, also for a press on the row
    // already current.
    if (event->button() == Qt::LeftButton) Q_EMIT userSelected();
}

void TColorListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier &&
        state() != QAbstractItemView::EditingState) {
        event->accept();
        Q_EMIT deleteRequested(currentRow());
        return;
    }
    // Comparing rows before and after reports only key presses that moved the selection, and none
    // while a name is edited.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && state() != QAbstractItemView::EditingState) Q_EMIT userSelected();
}
