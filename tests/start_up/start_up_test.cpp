// SPDX-License-Identifier: GPL-3.0-or-later
// What the game does before it makes its QApplication, in a process of its own that makes
// nothing of Qt's before it, as the game's start does.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "windows/table_app.h"

namespace trimba {
namespace {

std::atomic<bool> g_notOnMainThread{false};

void watchMessages(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains(QStringLiteral("not created in the main() thread")))
        g_notOnMainThread = true;
}

struct SeesEvents : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::User) seen = true;
        return false;
    }
    bool seen = false;
};

// The reading thread opens the file kept by the last start (a QFile) while this thread goes
// on to make the QApplication. Here that file is not one a start wrote, so the thread reads the
// font configuration next, from a pipe that this test fills only once the application is made:
// the thread has long opened the file and is still there when the application is made. The
// application is on the main thread all the same, and its event filters see the events.
TEST(StartUp, LeavesQtsMainThreadToTheThreadThatMakesTheApplication) {
    // Made without Qt: any of its objects made here would make this thread Qt's main one first.
    char folder[] = "/tmp/trimba-start-up-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/start-up";
    const std::string fonts = std::string(folder) + "/fonts.conf";
    std::ofstream(file) << "not what a start keeps";
    ASSERT_EQ(mkfifo(fonts.c_str(), 0600), 0);
    setenv("FONTCONFIG_FILE", fonts.c_str(), 1);
    qInstallMessageHandler(watchMessages);

    StartUp start(QString::fromStdString(file));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    static int argc = 1;
    static char name[] = "start_up_tests";
    static char* argv[] = {name, nullptr};
    {
        QApplication app(argc, argv);
        EXPECT_FALSE(g_notOnMainThread);
        SeesEvents filter;
        app.installEventFilter(&filter);
        QObject receiver;
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(filter.seen);

        // The reading thread goes on with an empty configuration, and the start with it.
        const int pipe = open(fonts.c_str(), O_WRONLY);
        EXPECT_GE(pipe, 0);
        const char config[] = "<fontconfig></fontconfig>\n";
        EXPECT_EQ(write(pipe, config, std::strlen(config)),
                  static_cast<ssize_t>(std::strlen(config)));
        close(pipe);
        start.applicationMade();
    }
    unsetenv("FONTCONFIG_FILE");
    std::remove(file.c_str());
    std::remove(fonts.c_str());
    rmdir(folder);
}

}  // namespace
}  // namespace trimba
