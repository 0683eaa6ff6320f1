#pragma once

#include <QVariant>

#include <memory>

// Values read from the system's registry of settings: text, a 32-bit number, or other data
// (bytes). On Linux there is no such registry: the values the program asks for are those a
// test or the system-information lookup provides.
class Registry
{
public:
    enum class Type { Text, DWord, Other };
    struct Value
    {
        Type type = Type::Other;
        QVariant data;
    };

    virtual ~Registry() = default;
    // Read-only: false when the key or value is missing.
    virtual bool read(const QString &root, const QString &key, const QString &value, Value *out) const = 0;

    static const Registry &current();
    static void install(const Registry *registry); // nullptr: the system's
};

// The system's registry on Linux: it answers the location of the system information
// program, when one is installed, where the program looks for it.
class SystemRegistry : public Registry
{
public:
    bool read(const QString &root, const QString &key, const QString &value, Value *out) const override;
    // The installed system-information programs looked for, in order.
    static QStringList knownInformationPrograms();
};
