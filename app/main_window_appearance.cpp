// The chart's looks per log: curve and background colours, the background picture with its
// brightness slider, and saving the chart as a picture. The rules live in chart/.
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

#include "app/main_window.h"
#include "app/statusbar.h"
#include "chart/backgroundpicture.h"
#include "chart/chartappearance.h"
#include "chart/chartcontroller.h"
#include "chart/chartreadout.h"
#include "chart/pictureexport.h"
#include "chart/tlogchart.h"
#include "files/fileformat.h"
#include "support/cp1250.h"
#include "support/userprompts.h"
#include "widgets/tcolorlistbox.h"
#include "widgets/ttabcontrol.h"

namespace {

QString pictureOpenFilter() {
    return TfrmMain::tr(
        "All files |*.png;*.jpg;*.bmp;*.gif|Portable Network Graphics (*.png)|*.png|Graphics Interchange "
        "Format "
        "(*.gif)|*.gif|JPEG (*.jpg)|*.jpg|Bitmap Image File (*.bmp)|*.bmp");
}

constexpr int kTrackBarWidth = 200;

}  // namespace

void TfrmMain::connectChartTools() {
    TrackBar1 = new QSlider(Qt::Horizontal);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(kImageLevelMin, kImageLevelMax);
    TrackBar1->setPageStep(5);
    TrackBar1->setTickInterval(10);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setValue(kImageLevelAsLoaded);
    // The stored level darkens as it grows; the slider brightens to the right, as every
    // brightness control does. Only its look and keys turn round, not the values.
    TrackBar1->setInvertedAppearance(true);
    TrackBar1->setInvertedControls(true);
    TrackBar1->setFixedWidth(kTrackBarWidth);
    TrackBar1->setToolTip(tr("Brightness of the background image"));
    lbBrightness = new QLabel(tr("&Brightness"));
    lbBrightness->setObjectName(QStringLiteral("lbBrightness"));
    lbBrightness->setBuddy(TrackBar1);
    auto* corner = new QWidget;
    auto* cornerLayout = new QHBoxLayout(corner);
    cornerLayout->setContentsMargins(0, 0, 0, 0);
    cornerLayout->addWidget(lbBrightness, 0, Qt::AlignVCenter);
    cornerLayout->addWidget(TrackBar1, 0, Qt::AlignVCenter);
    // The same width whether the slider shows or not; the tab row gives it the strip's height.
    corner->setFixedWidth(corner->sizeHint().width());
    TabControl1->setCornerWidget(corner);
    TrackBar1->setVisible(false);
    lbBrightness->setVisible(false);
    TrackBar1->installEventFilter(this);  // the label shows and hides with the slider
    connect(TrackBar1, &QSlider::valueChanged, this, &TfrmMain::TrackBar1Change);

    auto bind = [this](std::initializer_list<QAction*> actions, void (TfrmMain::*handler)()) {
        for (QAction* a : actions) connect(a, &QAction::triggered, this, handler);
    };
    bind({Deletelog1, Deletelog2}, &TfrmMain::Deletelog1Click);
    bind({miSplit, Splitlog1}, &TfrmMain::Splitlog1Click);
    bind({Clearsplitlines1, Clearsplitlines2}, &TfrmMain::Clearsplitlines1Click);
    bind({Chagnechartcolor1, Chagnechartcolor2}, &TfrmMain::Chagnechartcolor1Click);
    bind({Changechartbackgroundcolor1, Changechartbackgroundcolor2},
         &TfrmMain::Changechartbackgroundcolor1Click);
    bind({Backgroundimage1, Backgroundimage2}, &TfrmMain::ToolButton12Click);
    bind({Clearbackgroundimage1, Clearbackgroundimage2}, &TfrmMain::Clearbackgroundimage1Click);
}

void TfrmMain::showBackgroundPicture(const TMeas& log) {
    QString& why = m_pictureProblem;
    m_appearance->LoadBackgroundImage(log.ImageFile, &why);
    if (m_appearance->pictureShown()) m_appearance->ApplyImageLevel(log.ImageLevel);
    TrackBar1->setVisible(m_appearance->pictureShown());
    {
        // The level is already applied; the slider only follows. Its handler would write the
        // level into the log shown before (the list's shown log changes after the drawing).
        const QSignalBlocker block(TrackBar1);
        TrackBar1->setValue(log.ImageLevel);
    }
    if (!why.isEmpty()) StatusBar1->setPanelText(2, tr("Background image not shown: %1").arg(why));
}

void TfrmMain::Chagnechartcolor1Click() {
    const int i = validSelection();
    if (i < 0) return;
    const std::optional<quint32> color = m_prompts.chooseColor(Logs[i].ChartColor, tr("Chart color"));
    if (color) Document.setChartColor(i, *color);
}

void TfrmMain::Changechartbackgroundcolor1Click() {
    m_chart->HideMeasurement();
    const int i = validSelection();
    if (i < 0) return;
    const std::optional<quint32> color = m_prompts.chooseColor(Logs[i].BackColor, tr("Backgroud color"));
    if (color) Document.setBackColor(i, *color);
}

void TfrmMain::ToolButton12Click() {
    m_chart->HideMeasurement();
    const int i = validSelection();
    if (i < 0) return;
    FileDialogRequest request;
    request.title = tr("Background image");
    request.filter = pictureOpenFilter();
    request.defaultExtension = QStringLiteral("png");
    const std::optional<FileDialogResult> chosen = m_prompts.openFile(request);
    if (chosen) SetBackgroundPicture(i, chosen->path);
}

void TfrmMain::SetBackgroundPicture(int i, const QString& path) {
    // Log files keep the path in a field of 200 single-byte characters: a cut or garbled path
    // would name another file after saving.
    if (path.size() > kImageFileMaxChars) {
        m_prompts.showMessage(tr("The path of this image is longer than %1 characters. Move the image "
                                 "to a folder with a shorter path and choose it again.")
                                  .arg(kImageFileMaxChars));
        return;
    }
    if (FromCp1250(ToCp1250(path)) != path) {
        m_prompts.showMessage(
            tr("The path of this image holds characters a log file cannot store. "
               "Rename the image or its folder and choose it again."));
        return;
    }
    m_pictureProblem.clear();
    if (Logs[i].ImageFile == path && Logs[i].ImageLevel == kImageLevelAsLoaded) {
        showBackgroundPicture(Logs[i]);  // the same picture again (repaired, perhaps): loaded again
    } else {
        Document.setPicture(i, path, kImageLevelAsLoaded);
    }
    // The chart shows the picture, or says in the status bar why not; the chooser hears it too.
    if (!m_pictureProblem.isEmpty()) m_prompts.showError(m_pictureProblem);
}

void TfrmMain::Clearbackgroundimage1Click() {
    m_chart->HideMeasurement();
    const int i = validSelection();
    if (i < 0) return;
    Document.setPicture(i, QString(), Logs[i].ImageLevel);
}

void TfrmMain::TrackBar1Change(int position) {
    m_chart->HideMeasurement();
    const int i = validSelection();
    if (i < 0) return;
    Document.setBrightness(i, position);
}

void TfrmMain::Savecurrentgraphs1Click() {
    ShowCharts();
    FileDialogRequest request;
    request.title = tr("Save picture");
    request.filter = PictureDialogFilter();
    request.defaultExtension = QStringLiteral("png");
    request.fileName = QStringLiteral("chart.png");
    request.nameForFilter = [](int filterIndex, const QString& currentName) {
        const QString ext = PictureExtensionForFilter(filterIndex);
        return ext.isEmpty() ? currentName : ChangeFileExtension(currentName, ext);
    };
    const std::optional<FileDialogResult> chosen = m_prompts.saveFile(request);
    if (!chosen) return;
    if (PictureFormatForPath(chosen->path) == PictureFormat::Unknown) {
        m_prompts.showMessage(UnknownPictureExtensionText());
        return;
    }
    const QString error = SaveChartPicture(*chartGlobal, chosen->path);
    if (!error.isEmpty()) {
        m_prompts.showError(error);
        return;
    }
    showDone(tr("Picture saved to %1.").arg(QFileInfo(chosen->path).fileName()));
}
