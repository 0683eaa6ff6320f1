#include "TestMain.h"

#include <QCoreApplication>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace TestMain {

namespace {
std::map<std::string, Factory> &classes()
{
    static std::map<std::string, Factory> all;
    return all;
}
} // namespace

void registerClass(const char *name, Factory factory) { classes()[name] = std::move(factory); }

int run(int argc, char **argv, bool)
{
    std::string only;
    std::vector<char *> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        // CTest learns the classes from here after each build: a class that registers
        // itself runs, with no second list to forget it in.
        if (std::strcmp(argv[i], "--list-classes") == 0) {
            for (const auto &entry : classes())
                std::printf("%s\n", entry.first.c_str());
            return 0;
        }
        if (std::strcmp(argv[i], "--class") == 0 && i + 1 < argc)
            only = argv[++i];
        else
            args.push_back(argv[i]);
    }
    if (!only.empty() && !classes().count(only)) {
        qCritical("no test class %s", only.c_str());
        return 2;
    }
    int failures = 0;
    for (auto &[name, factory] : classes()) {
        if (!only.empty() && name != only)
            continue;
        std::unique_ptr<QObject> test(factory());
        failures += QTest::qExec(test.get(), int(args.size()), args.data());
    }
    return failures;
}

} // namespace TestMain
