#pragma once

#include <QObject>

#include <functional>

// Test classes register themselves; one main runs them all, or the one named after
// "--class" (so CTest can run every class as a test of its own, in parallel);
// "--list-classes" prints their names, one a line, and runs none.
//
// A class whose run is long, as one that runs each of its checks over every record window,
// registers with SONDRILLA_TEST_EACH_FUNCTION: it is then listed as "Class:function" for
// each of its test functions, and "--class Class:function" runs that function alone (with
// the class's initTestCase and cleanupTestCase), so that each is a CTest test of its own
// and none waits behind the others. Together they run exactly what the class runs.
namespace TestMain {

using Factory = std::function<QObject *()>;
// `eachFunction`: the class's test functions are listed and run each apart (null: the
// class is listed and run whole).
void registerClass(const char *name, Factory factory, const QMetaObject *eachFunction = nullptr);
int run(int argc, char **argv, bool withGui);

template<typename T> struct Registrar
{
    explicit Registrar(const char *name, bool eachFunction = false)
    {
        registerClass(
            name, [] { return new T; }, eachFunction ? &T::staticMetaObject : nullptr);
    }
};

} // namespace TestMain

#define SONDRILLA_TEST(Class) static const TestMain::Registrar<Class> sondrillaRegistrar##Class(#Class);
#define SONDRILLA_TEST_EACH_FUNCTION(Class)                                                                            \
    static const TestMain::Registrar<Class> sondrillaRegistrar##Class(#Class, true);
