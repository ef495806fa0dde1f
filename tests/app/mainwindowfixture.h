#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "common/scriptedprompts.h"
#include "common/testenv.h"
#include "link/simulatedport.h"
#include "sim/simdevice.h"
#include "support/delay.h"
#include "support/virtualclock.h"
#include "widgets/tcolorlistbox.h"

/// A main window on virtual time, simulated ports and scripted prompts, with its settings
/// and documents in a temporary home.
class MainWindowTest : public ::testing::Test {
protected:
    void createWindow(const QStringList& commandLine = {}) {
        window = std::make_unique<TfrmMain>(clock, ports, prompts, commandLine);
    }
    void TearDown() override {
        window.reset();
        EXPECT_TRUE(prompts.unexpected().isEmpty())
            << prompts.unexpected().join(QStringLiteral("; ")).toStdString();
    }
    /// Clicks the list item as the user would (the window is shown first).
    void clickLog(int row, Qt::MouseButton button = Qt::LeftButton);
    template <typename T = QObject>
    T* find(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    TestHome home;
    VirtualClock clock;
    SimulatedPortProvider ports{clock};
    ScriptedPrompts prompts;
    std::unique_ptr<TfrmMain> window;
};

inline void MainWindowTest::clickLog(int row, Qt::MouseButton button) {
    if (!window->isVisible()) window->show();
    TColorListBox* list = window->lbMessurement;
    const QRect rect = row < list->count()
                           ? list->visualItemRect(list->item(row))
                           : QRect(0, list->viewport()->height() - 4, 10, 2);  // below the last
    QTest::mouseClick(list->viewport(), button, {}, rect.center());
}

/// A main window that finds a simulated device on the port "SIM" at start and has seen its
/// first answers (three seconds of virtual time).
class DeviceWindowTest : public MainWindowTest {
protected:
    void startWithDevice(SimDeviceOptions options, std::vector<DeviceLog> logs = {}) {
        device = std::make_unique<SimDevice>(clock, options);
        device->setLogs(std::move(logs));
        ports.addPeer(QStringLiteral("SIM"), device.get());
        createWindow();
        window->show();
        Delay(clock, 3000);
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        ports.removePeer(QStringLiteral("SIM"));
    }
    std::unique_ptr<SimDevice> device;
};
