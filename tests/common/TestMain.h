#pragma once

#include <QObject>

#include <functional>

// Test classes register themselves; one main runs them all, or the one named after
// "--class" (so CTest can run every class as a test of its own, in parallel);
// "--list-classes" prints their names, one a line, and runs none.
namespace TestMain {

using Factory = std::function<QObject *()>;
void registerClass(const char *name, Factory factory);
int run(int argc, char **argv, bool withGui);

template<typename T> struct Registrar
{
    explicit Registrar(const char *name)
    {
        registerClass(name, [] { return new T; });
    }
};

} // namespace TestMain

#define SONDRILLA_TEST(Class) static const TestMain::Registrar<Class> sondrillaRegistrar##Class(#Class);
