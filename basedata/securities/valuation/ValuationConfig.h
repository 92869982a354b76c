#pragma once

#include <cstdint>

#include <QString>

#include "basedata/securities/valuation/ValuationFields.h"
#include "import/QmImportDataConfigfrm.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class TQmEdit;
class TfmListFrame;

/// The configuration dialog of the bond valuation imports: the markets (1, 2 and 5), the previous-day
/// correction, the reading mode (by column number or by column name) and the field table's editor, whose
/// grid shows the selected entries of the import's field table.
class TValuationConfigForm : public TQmImportDataConfigform {
    Q_OBJECT
public:
    TValuationConfigForm(QWidget* owner, std::uint8_t mode, const QString& subtype, TValuationFields& fields,
                         const QString& caption, const QString& title);

    /// Whether the fields are read by their names in the header.
    bool ByName() const { return m_byName; }

    TfmListFrame* fmMarket;
    QCheckBox* ckUpdate;
    QRadioButton* rbColIndex;
    QRadioButton* rbColName;
    QCheckBox* chkOnlyYesPrice;
    QTabWidget* pgcConfig;
    QPlainTextEdit* mmoReMarks;
    QTableWidget* StrGridConfig;
    QLabel* lblField;
    TQmEdit* qmedtColIndex;

public slots:
    void StrGridConfigClick();
    void rgNameORColClick();
    void UpdateModeByFileType();
    void qmedtColIndexExit();

protected:
    /// Rows 1.. show the selected entries: caption, and "第n列" or the field name.
    void FillFieldGrid();
    void SetGridHeader();
    /// The reading mode of the radio buttons in the edit: label, kind, minimum and hint.
    void PrepareColumnEdit();
    /// Selects the mode's radio button and fills the grid for it.
    void SetByName(bool byName);
    /// An extra row of controls under the markets (the chosen fields of the depository import).
    void AddOptionRow(QWidget* label, QWidget* control);
    void SetRemarks(const char* const* lines, int count);
    bool eventFilter(QObject* watched, QEvent* event) override;

    TValuationFields& Fields;

private:
    void buildControls();
    /// False (with its box) when another row already shows the entered value.
    bool ValidateColumnEdit(const QString& shown);
    QString cellText(const TValuationFieldRec& field) const;
    QList<TValuationFieldRec*> shownFields();

    bool m_byName = false;
    QWidget* m_options = nullptr;
};
