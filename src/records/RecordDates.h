#pragma once

#include "platform/fields/EntryFields.h"

#include <QList>

#include <functional>

class Form;
class QLineEdit;
class QWidget;

// What the date fields of a record window ask of it: a date is completed and checked, and a
// double-click opens the calendar, only while a record is added or edited.
class RecordDates : public EntryFields::DateOwner
{
public:
    RecordDates(Form *window, std::function<bool()> entering, std::function<QWidget *()> browseFocus)
        : m_window(window), m_entering(std::move(entering)), m_browseFocus(std::move(browseFocus))
    {}

    // A date field without a calendar of its own waits while the calendar is up for any field.
    void shareCalendar(const QLineEdit *field) { m_sharedCalendar.append(field); }
    // The window's own calendar and its own click while browsing, in place of these.
    std::function<void(QLineEdit *field, QWidget *next)> opensCalendar;
    std::function<void(QLineEdit *field)> clickedWhileBrowsing;

    // A calendar opened during an earlier entry answers nothing from now on.
    void entryBegins() { ++m_entry; }
    // True while this entry goes on: a calendar holds it as it opens, so that its OK writes
    // into that entry or nowhere.
    std::function<bool()> thisEntry() const;

    bool entersDate(const QLineEdit *) const override { return m_entering(); }
    bool calendarPicksDate(const QLineEdit *field) const override;
    void openDateCalendar(QLineEdit *field, QWidget *next) override;
    void dateClickedWhileBrowsing(QLineEdit *field) override;

private:
    Form *m_window;
    std::function<bool()> m_entering;
    std::function<QWidget *()> m_browseFocus;
    QList<const QLineEdit *> m_sharedCalendar;
    quint64 m_entry = 0; // entries begun so far
};
