#pragma once

#include <QListWidget>
#include <functional>

/// The log list: one text and one colour swatch per item, renamed in place with F2 or a
/// double click, names limited to maxEditLength characters.
class TColorListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TColorListBox(QWidget* parent = nullptr);

    void addItem(const QString& text, quint32 color);  // colour 0x00BBGGRR
    void insertItem(int index, const QString& text, quint32 color);
    void removeItem(int index);
    QString itemText(int index) const;
    void setItemText(int index, const QString& text);
    quint32 itemColor(int index) const;
    void setItemColor(int index, quint32 color);
    /// Longest name the in-place editor accepts; 0 = no limit.
    int maxEditLength() const { return m_maxEditLength; }
    void setMaxEditLength(int length) { m_maxEditLength = length < 0 ? 0 : length; }
    /// Starts the in-place editor on an item, as F2 does.
    void editItemText(int index);
    /// Tells why a typed name cannot be taken (empty: it can). A refused name leaves the item as
    /// it was; renameRefused tells the reason.
    void setNameCheck(std::function<QString(const QString& name)> check) { m_nameCheck = std::move(check); }

Q_SIGNALS:
    /// The user finished renaming an item and its text changed.
    void itemRenamed(int index, const QString& text);
    /// The user finished renaming an item with a name the name check refused; the item kept
    /// its old name.
    void renameRefused(int index, const QString& reason);
    /// A left click on an item (also on the one already selected), or a key that moved the
    /// selection. Selections the program makes itself do not count.
    void userSelected();
    /// The right button went down over the list; row is the item under the mouse, -1 below the
    /// last one. The list changes nothing itself: the program selects.
    void rightMouseDown(int row);
    /// The Delete key was pressed over the list while no name is being edited; row is the
    /// selected item (-1 for none). The list deletes nothing itself: the program does.
    void deleteRequested(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class ColorSwatchDelegate;
    int m_maxEditLength = 0;
    std::function<QString(const QString&)> m_nameCheck;
};
