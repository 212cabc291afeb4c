// One QApplication for the whole test program, made before its first test
// and named after it. The program's settings and configuration files go to
// Qt's test folders, never the user's own. Offscreen, the desktop has three
// screens side by side: a desk's 1920x1080 (the primary one, where the
// windows open) and the small 1280x720 and 1366x768 that a window must fit
// (screens.json; their names order them).
#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = ORVANE_TEST_PROGRAM;
        static char* argv[] = {name, nullptr};
        QStandardPaths::setTestModeEnabled(true);
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVANE_TEST_SCREENS);
        app_ = new QApplication(argc, argv);
    }

private:
    QApplication* app_ = nullptr; // lives until the process ends
};

[[maybe_unused]] ::testing::Environment* const kQtApp =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

} // namespace
