/*
 * Runs the record tests inside a QApplication, which their widgets need.
 */
#include "common/TestMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return TestMain::run(argc, argv, true);
}
