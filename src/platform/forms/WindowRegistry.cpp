/*
 * Keeps factories by name in a sorted map, and a list of windows filled by added and emptied by
 * removed. get looks for a loaded window first; only then does create make and load a new one.
 */
#include "WindowRegistry.h"

#include "Form.h"

WindowRegistry::Factory WindowRegistry::factory(const QString &name) const
{
    const auto it = m_factories.find(name);
    // An unknown name gives an empty Factory, which create tests before calling it.
    return it == m_factories.end() ? Factory() : it->second;
}

QStringList WindowRegistry::names() const
{
    QStringList names;
    for (const auto &registered : m_factories)
        names.append(registered.first);
    return names;
}

Form *WindowRegistry::find(const QString &name) const
{
    // A window still in the list that is no longer loaded is skipped.
    for (Form *f : m_loaded)
        if (f->name() == name && f->isLoaded())
            return f;
    return nullptr;
}

Form *WindowRegistry::get(const QString &name)
{
    Form *f = find(name);
    return f ? f : create(name);
}

Form *WindowRegistry::create(const QString &name)
{
    const Factory make = factory(name);
    Form *f = make ? make() : nullptr;
    if (f)
        f->Load();
    // A window that unloaded itself while loading gives nullptr even though it was made.
    return f && f->isLoaded() ? f : nullptr;
}

void WindowRegistry::added(Form *form)
{
    if (!m_loaded.contains(form))
        m_loaded.append(form);
}
