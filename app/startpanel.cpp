/*
 * Draws the dark start panel: a title, a prompt and kActionCount actions. Each action is a tool
 * button plus a bold caption drawn twice, as a label over a shadow offset by one pixel. The panel
 * filters mouse events of every button, label and shadow. Hovering any of them lifts the caption:
 * the shadow is hidden and the label turns grey. Leaving a caption, or moving over the bare panel,
 * restores it. A button click emits actionTriggered, and a release on a caption emits
 * captionClicked with a screen point below that caption.
 */
#include "app/startpanel.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// Shadow under the caption, silver caption at rest, grey caption while hovered.
constexpr QRgb kShadowColor = 0x535353;
constexpr QRgb kSilverColor = 0xC0C0C0;
constexpr QRgb kHoverColor = 0x808080;

struct StartAction {
    const char* buttonName;
    const char* buttonCaption;
    const char* icon;
    const char* labelName;
    const char* shadowName;
    const char* text;
};

// QT_TRANSLATE_NOOP only marks the strings for extraction under the context "TStartPanel"; they
// are translated at use through TStartPanel::tr, which has the same context. An entry's position
// is the index the signals carry.
constexpr StartAction kActions[TStartPanel::kActionCount] = {
    {"btnReadLogStart", QT_TRANSLATE_NOOP("TStartPanel", "Read log"), ":/icons/read_logs.svg", "lbReadLog",
     "lbReadLogSh", QT_TRANSLATE_NOOP("TStartPanel", "Read all logs from device")},
    {"btnOpenFileStart", QT_TRANSLATE_NOOP("TStartPanel", "Open file ..."), ":/icons/open.svg", "lbLoadLog",
     "lbLoadLogSh", QT_TRANSLATE_NOOP("TStartPanel", "Open a recently stored file")},
    {"btnDeviceConfigStart", QT_TRANSLATE_NOOP("TStartPanel", "VUMA config"), ":/icons/config.svg",
     "lbConfig", "lbConfigSh", QT_TRANSLATE_NOOP("TStartPanel", "Configure your VUMA")},
    {"btnClearLogStart", QT_TRANSLATE_NOOP("TStartPanel", "Clear logs"), ":/icons/clear_logs.svg", "lbReset",
     "lbResetSh", QT_TRANSLATE_NOOP("TStartPanel", "Clear all logs from VUMA")},
};

void setTextColor(QLabel* label, QRgb rgb) {
    // The colour becomes six zero-padded hex digits, so 0x535353 gives "color: #535353"; the
    // transparent background lets the shadow show through the label.
    label->setStyleSheet(
        QStringLiteral("color: #%1; background: transparent;").arg(rgb, 6, 16, QLatin1Char('0')));
}

QLabel* makeCaption(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(TStartPanel::tr(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Segoe UI"));
    font.setPixelSize(19);
    font.setBold(true);
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
    // Nothing lays these labels out, so each is sized to its text here.
    label->adjustSize();
    return label;
}

}  // namespace

TStartPanel::TStartPanel(QWidget* parent) : QWidget(parent) {
    // With mouse tracking, moves arrive without a pressed button; mouseMoveEvent relies on this to
    // restore the actions.
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x2b, 0x2f, 0x36));
    setPalette(pal);

    auto* title = new QLabel(tr("Welcome to VUMA PC program"), this);
    title->setObjectName(QStringLiteral("lbWelcome"));
    QFont titleFont(QStringLiteral("Segoe UI"));
    titleFont.setPixelSize(28);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: #e8e8e8;"));
    title->move(40, 30);
    title->adjustSize();

    auto* choose = new QLabel(tr("Choose your action:"), this);
    choose->setObjectName(QStringLiteral("lbChoose"));
    QFont chooseFont(QStringLiteral("Segoe UI"));
    chooseFont.setPixelSize(16);
    choose->setFont(chooseFont);
    choose->setStyleSheet(QStringLiteral("color: #b0b0b0;"));
    choose->move(40, 80);
    choose->adjustSize();

    for (int i = 0; i < kActionCount; ++i) {
        const StartAction& item = kActions[i];
        // Rows are 70 px apart from 125 down, so the fourth action sits at 335.
        const int top = 125 + i * 70;
        Action& a = m_actions[i];
        a.button = new QToolButton(this);
        a.button->setObjectName(QString::fromLatin1(item.buttonName));
        a.button->setText(tr(item.buttonCaption));
        a.button->setToolTip(tr(item.buttonCaption));
        a.button->setIcon(QIcon(QString::fromLatin1(item.icon)));
        a.button->setIconSize(QSize(40, 40));
        a.button->setAutoRaise(true);
        a.button->setGeometry(50, top, 56, 56);
        a.shadow = makeCaption(this, item.shadowName, item.text);
        a.label = makeCaption(this, item.labelName, item.text);
        // The shadow sits one pixel right of and below the label, and raise keeps the label drawn
        // over it.
        a.shadow->move(126, top + 15);
        a.label->move(125, top + 14);
        a.label->raise();
        // Sets the resting colours and the property that isHighlighted reads.
        restoreAction(i);
        for (QWidget* w : {static_cast<QWidget*>(a.button), static_cast<QWidget*>(a.label),
                           static_cast<QWidget*>(a.shadow)}) {
            w->setMouseTracking(true);
            // Tracking on each child lets Enter and MouseMove reach the filter for the button and
            // both captions alike.
            w->installEventFilter(this);
        }
        // The index is captured by value, so each button reports its own row.
        connect(a.button, &QToolButton::clicked, this, [this, i] { Q_EMIT actionTriggered(i); });
    }
}

void TStartPanel::highlightAction(int index) {
    m_actions[index].shadow->hide();
    setTextColor(m_actions[index].label, kHoverColor);
    // The property records the state, so the filter does not restyle the label on every mouse
    // move.
    m_actions[index].label->setProperty("highlighted", true);
}

void TStartPanel::restoreAction(int index) {
    m_actions[index].shadow->show();
    setTextColor(m_actions[index].shadow, kShadowColor);
    setTextColor(m_actions[index].label, kSilverColor);
    m_actions[index].label->setProperty("highlighted", false);
}

void TStartPanel::restoreAll() {
    for (int i = 0; i < kActionCount; ++i) restoreAction(i);
}

bool TStartPanel::isHighlighted(int index) const {
    return m_actions[index].label->property("highlighted").toBool();
}

// Any other object gives -1, including the null pointer childAt returns over empty space.
int TStartPanel::actionOf(QObject* object) const {
    for (int i = 0; i < kActionCount; ++i) {
        const Action& a = m_actions[i];
        if (object == a.button || object == a.label || object == a.shadow) return i;
    }
    return -1;
}

bool TStartPanel::eventFilter(QObject* watched, QEvent* event) {
    const int i = actionOf(watched);
    if (i >= 0) {
        switch (event->type()) {
            case QEvent::MouseMove:
            case QEvent::Enter:
                if (!isHighlighted(i)) highlightAction(i);
                break;
            case QEvent::Leave:
                // Leaving a caption restores its action; leaving the button keeps the lift
                // until the pointer reaches a caption or the bare panel.
                if (watched != m_actions[i].button) restoreAction(i);
                break;
            case QEvent::MouseButtonRelease:
                // A caption reacts only while its button is enabled. The point is the caption's
                // bottom-left corner in screen coordinates.
                if (watched != m_actions[i].button && m_actions[i].button->isEnabled())
                    Q_EMIT captionClicked(
                        i, m_actions[i].label->mapToGlobal(m_actions[i].label->rect().bottomLeft()));
                break;
            default:
                break;
        }
    }
    // The base filter returns false, so the children still receive every event.
    return QWidget::eventFilter(watched, event);
}

void TStartPanel::mouseMoveEvent(QMouseEvent* event) {
    // Moves over a caption or a button that it ignores reach the panel too; only the bare
    // panel restores the actions.
    if (actionOf(childAt(event->position().toPoint())) < 0) restoreAll();
    QWidget::mouseMoveEvent(event);
}
