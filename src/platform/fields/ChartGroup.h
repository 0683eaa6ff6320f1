#pragma once

#include "platform/fields/EntryFields.h"

#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

// The chart boxes of an entry window (the album's, a track's), as its field table declares
// them: each display beside its caption, following the chart
// position. Enter goes on from them to `after`; they open and shut with the position while
// `entering` holds (a window that charts only what it adds says so), and the toggle turns
// the display over. The chart date asks the window's other dates' owner everything but when
// it is entered.
class ChartGroup : private EntryFields::DateOwner
{
public:
    struct Controls
    {
        QLineEdit *position = nullptr;
        QLineEdit *date = nullptr;
        QLabel *dateCaption = nullptr;
        QLineEdit *week = nullptr;
        QLabel *weekCaption = nullptr;
        QLineEdit *year = nullptr;
        QLabel *yearCaption = nullptr;
        QAbstractButton *toggle = nullptr;
        QWidget *after = nullptr; // the field after the position's row, or Save
    };
    ChartGroup(const Controls &chart, EntryFields::DateOwner &dates, std::function<bool()> entering);

    bool showsWeek() const { return m_boxes->showsWeek(); }
    void showDisplay(bool week) { m_boxes->showDisplay(week); }
    // As an entry starts (an edit opens the boxes; an add waits for a position), as it is
    // saved (the display shown gives the other one), and browsing again.
    void enter(bool editing) { m_boxes->enter(editing); }
    bool settle() { return m_boxes->settle(); }
    void browse() { m_boxes->browse(); }

private:
    bool entersDate(const QLineEdit *) const override { return m_entering(); }
    bool calendarPicksDate(const QLineEdit *field) const override { return m_dates.calendarPicksDate(field); }
    void openDateCalendar(QLineEdit *field, QWidget *next) override { m_dates.openDateCalendar(field, next); }
    void dateClickedWhileBrowsing(QLineEdit *field) override { m_dates.dateClickedWhileBrowsing(field); }

    EntryFields::DateOwner &m_dates;
    std::function<bool()> m_entering;
    EntryFields::ChartBoxes *m_boxes = nullptr; // kept by the chart date box
};
