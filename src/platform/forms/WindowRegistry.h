#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class Form;

// The loaded windows of the program by name: a single-instance window is found by its
// name, and a window is created from its registered factory when first needed.
class WindowRegistry
{
public:
    using Factory = std::function<Form *()>;

    // Windows of the program are created by name; a later part registers its own.
    void registerFactory(const QString &name, Factory factory) { m_factories[name] = std::move(factory); }
    bool hasFactory(const QString &name) const { return m_factories.count(name) > 0; }
    // The factory registered for that name (an empty one when there is none).
    Factory factory(const QString &name) const;
    void unregisterFactory(const QString &name) { m_factories.erase(name); }
    // The names of the windows registered, sorted.
    QStringList names() const;

    // The loaded window of that name, or nullptr: never loads it.
    Form *find(const QString &name) const;
    // The loaded window of that name, created and loaded when it is not (nullptr when no
    // factory is registered for it).
    Form *get(const QString &name);
    // A new, loaded instance of a window that is created anew on every request.
    Form *create(const QString &name);

    const QList<Form *> &loaded() const { return m_loaded; }
    void added(Form *form);
    void removed(Form *form) { m_loaded.removeAll(form); }

private:
    QList<Form *> m_loaded;
    std::map<QString, Factory> m_factories;
};
