#include "common/TestMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The place-keeper's tests build grids and lists.
    QApplication app(argc, argv);
    return TestMain::run(argc, argv, true);
}
