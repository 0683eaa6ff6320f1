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

    void registerFactory(const QString &name, Factory factory) { m_factories[name] = std::move(factory); }
    // An empty one when there is none.
    Factory factory(const QString &name) const;
    void unregisterFactory(const QString &name) { m_factories.erase(name); }
    // Sorted.
    QStringList names() const;

    // Never loads it.
    Form *find(const QString &name) const;
    // Created and loaded when it is not.
    Form *get(const QString &name);
    // A new, loaded instance.
    Form *create(const QString &name);

    const QList<Form *> &loaded() const { return m_loaded; }
    void added(Form *form);
    void removed(Form *form) { m_loaded.removeAll(form); }

private:
    QList<Form *> m_loaded;
    std::map<QString, Factory> m_factories;
};
