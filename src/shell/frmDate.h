#pragma once

#include "platform/forms/Form.h"

class QCalendarWidget;
class QFrame;
class QPushButton;

// The calendar: a desk calendar from Tools > Calendar, and the date picker of the album,
// track and loan windows' date fields, which name their field by a tag.
class frmDate : public Form
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmDate";
    frmDate();

    // The field a tag stands for, and the control that gets the focus after it.
    struct Target
    {
        const char *window;
        const char *field;
        const char *next;
    };
    static const Target *targetOf(const QString &tag);

    QString tag() const { return m_tag; }
    QCalendarWidget *Calendar1 = nullptr;
    QFrame *fraButtons = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdToday = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void beforeShow() override;

private:
    void takeTag(const QString &tag);
    void moveToToday();
    void cmdOK_Click();
    void cmdToday_Click() { moveToToday(); }
    void cmdCancel_Click() { Unload(); }

    QString m_tag;
};
