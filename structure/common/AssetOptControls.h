#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "platform/controls/QmControl.h"

class QPushButton;
class QTabBar;
class QWidget;
class TQmComboBox;
class TQmEdit;
class TfmListFrame;

/// Creates the tagged controls of a page that ArrangeControlsByTag lays out: pickers (their caption inside) of
/// one tag, and labelled fields whose label takes the tag before the field.
class TAssetPageBuilder {
public:
    TAssetPageBuilder(QWidget* panel, int pickerWidth, int editWidth)
        : m_panel(panel), m_pickerWidth(pickerWidth), m_editWidth(editWidth) {}

    template <class Picker> Picker* picker(const char* name, const QString& caption, int tag) {
        auto* created = new Picker(m_panel);
        setUp(created, name, tag, m_pickerWidth);
        setCaption(created, caption);
        return created;
    }
    /// A text edit at most `maxLength` bytes long; with `unit` a static text after it ("元"), so the field takes
    /// the tags label, unit, edit.
    TQmEdit* edit(const char* name, const QString& caption, int labelTag, int maxLength,
                  const QString& unit = QString());
    /// A masked text edit of at most 32 characters.
    TQmEdit* password(const char* name, const QString& caption, int labelTag);
    /// A list of capital accounts that also takes a typed account of at most 20 characters.
    TQmComboBox* accountList(const char* name, const QString& caption, int labelTag);
    QPushButton* button(const char* name, const QString& caption, int tag);

private:
    void setUp(QWidget* control, const char* name, int tag, int width);
    static void setCaption(TfmListFrame* picker, const QString& caption);
    void label(const QString& caption, int tag);

    QWidget* m_panel;
    int m_pickerWidth;
    int m_editWidth;
};

/// Chooses the picker's first item when its list is filled and nothing is chosen.
void DefaultSelect(TfmListFrame* picker);

/// A picker source of the rows of a branch select, with branch "0" (no sub-account) first when the select does
/// not list it.
TPickerSource BranchSource(const QString& sql);

/// Lets a click on another tab of the bar through only when `leave` accepts leaving the current page.
class TTabClickGuard : public QObject {
public:
    TTabClickGuard(QTabBar* bar, std::function<bool()> leave);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTabBar* m_bar;
    std::function<bool()> m_leave;
};
