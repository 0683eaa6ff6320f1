#include "TestMain.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaMethod>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace TestMain {

namespace {

struct Registered
{
    Factory factory;
    const QMetaObject *eachFunction = nullptr;
};

std::map<std::string, Registered> &classes()
{
    static std::map<std::string, Registered> all;
    return all;
}

// The test functions QTest runs of a class, in its order: its private slots that take
// nothing and return nothing, but for the data functions and the set-up and clean-up.
std::vector<std::string> testFunctions(const QMetaObject &meta)
{
    std::vector<std::string> functions;
    for (int i = 0; i < meta.methodCount(); ++i) {
        const QMetaMethod slot = meta.method(i);
        const QByteArray name = slot.name();
        if (slot.methodType() != QMetaMethod::Slot || slot.access() != QMetaMethod::Private
            || slot.parameterCount() != 0 || slot.returnType() != QMetaType::Void || name.endsWith("_data")
            || name == "initTestCase" || name == "cleanupTestCase" || name == "init" || name == "cleanup")
            continue;
        functions.push_back(name.toStdString());
    }
    return functions;
}

// What CTest runs of the executable: each class, or each function of a class registered
// to run each apart.
std::vector<std::string> entries()
{
    std::vector<std::string> listed;
    for (const auto &[name, registered] : classes()) {
        if (!registered.eachFunction) {
            listed.push_back(name);
            continue;
        }
        for (const std::string &function : testFunctions(*registered.eachFunction))
            listed.push_back(name + ':' + function);
    }
    return listed;
}

} // namespace

void registerClass(const char *name, Factory factory, const QMetaObject *eachFunction)
{
    classes()[name] = {std::move(factory), eachFunction};
}

int run(int argc, char **argv, bool)
{
    std::string only;
    std::vector<char *> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        // CTest learns the classes from here after each build: a class that registers
        // itself runs, with no second list to forget it in.
        if (std::strcmp(argv[i], "--list-classes") == 0) {
            for (const std::string &entry : entries())
                std::printf("%s\n", entry.c_str());
            return 0;
        }
        if (std::strcmp(argv[i], "--class") == 0 && i + 1 < argc)
            only = argv[++i];
        else
            args.push_back(argv[i]);
    }
    // "Class:function": the class, told to run that function alone.
    std::string function;
    if (const std::size_t colon = only.find(':'); colon != std::string::npos) {
        function = only.substr(colon + 1);
        only.resize(colon);
    }
    if (!only.empty() && !classes().count(only)) {
        qCritical("no test class %s", only.c_str());
        return 2;
    }
    if (!function.empty()) {
        const Registered &registered = classes().at(only);
        const std::vector<std::string> functions = registered.eachFunction ? testFunctions(*registered.eachFunction)
                                                                           : std::vector<std::string>();
        if (std::find(functions.begin(), functions.end(), function) == functions.end()) {
            qCritical("no test function %s of %s run apart", function.c_str(), only.c_str());
            return 2;
        }
        args.push_back(function.data());
    }
    int failures = 0;
    for (auto &[name, registered] : classes()) {
        if (!only.empty() && name != only)
            continue;
        std::unique_ptr<QObject> test(registered.factory());
        failures += QTest::qExec(test.get(), int(args.size()), args.data());
    }
    return failures;
}

} // namespace TestMain
