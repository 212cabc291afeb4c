// One QApplication for the whole test program, made before its first test
// and named after it. The program's settings and configuration files go to
// Qt's test folders, never the user's own.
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
        app_ = new QApplication(argc, argv);
    }

private:
    QApplication* app_ = nullptr; // lives until the process ends
};

[[maybe_unused]] ::testing::Environment* const kQtApp =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

} // namespace
