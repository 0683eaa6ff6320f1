#include "TestMain.h"

#include <QCoreApplication>
#include <QTest>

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
