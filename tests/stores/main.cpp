/*
 * Sets up a Qt application without a GUI, then passes the command-line arguments to the shared
 * test runner.
 */
#include "common/TestMain.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return TestMain::run(argc, argv, false);
}
