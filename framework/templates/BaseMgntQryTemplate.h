#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include "framework/form/QMForm.h"
#include "framework/templates/TemplateLayout.h"
#include "framework/templates/core/SQLParams.h"
#include "framework/templates/core/TemplateRecords.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class Tqmcheckcombo;

/// The query dialog every query dialog of the base-data windows derives from. It puts a list
/// frame's condition text back into its controls and builds the new one from them: each control
/// in pnlCtl names the column and operator of its condition item in its binding keyword
/// (FIELD|OP|QUOTE|COLUMN). It keeps the operator's named saved conditions per frame and list
/// mode, one of them the default. The review list (TQueryMode::CheckList) adds four filters on the review state.
class TfrmBaseMgntQryTemplate : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmBaseMgntQryTemplate(QWidget* owner = nullptr);

    /// Takes the inputs of the query-dialog function.
    void SetInputs(const QString& condition, const TQueryDlgParams& params, const TSQLParams& tables);

    TQueryMode Mode = TQueryMode::MainList;
    QString EntityCaption;
    QString ConfigKey;
    QString DialogText;
    TSQLParams SQLParams;
    /// In: the frame's condition text; out: the dialog's.
    QString Condition;
    /// "1" main list, "2" review list: the second key of the saved conditions.
    QString ListMode;
    QString CheckTableName;
    /// One tagged item per saved condition, in the order of cboFavorite's items.
    QStringList Favourites;

    QFrame* pnlBase;
    TTemplateTitle Title;
    QFrame* pnlClient;
    QFrame* pnlFavorite;
    QToolButton* spbDefault;
    QToolButton* spbDelete;
    QFrame* Bevel1;
    QComboBox* cboFavorite;
    QCheckBox* chkFavSave;
    QFrame* pnlCtlPlus;
    QLabel* lblCheckStatus;
    Tqmcheckcombo* chkcboCheckStatus;
    QLabel* lblOPType;
    Tqmcheckcombo* chkcboOPType;
    QLabel* lblInputOperator;
    Tqmcheckcombo* chkcboInputOperator;
    QLabel* lblCheckOperator;
    Tqmcheckcombo* chkcboCheckOperator;
    QFrame* pnlCtl;
    /// Holds pnlCtl; its controls scroll when they do not fit the dialog.
    QScrollArea* sbxCtl;
    QFrame* bvlSplitterBar;
    QFrame* pnlBottom;
    QToolButton* spbFav;
    QFrame* pnlOkCancel;
    TQmBitBtn* btnOk;
    QPushButton* btnCancel;

    /// The condition text of the bound controls under `container`.
    QString BuildCondition(QWidget* container) const;
    /// Puts a condition text back into the bound controls under `container`; controls without an
    /// item are cleared.
    void RestoreCondition(QWidget* container, const QString& condition);
    /// The field names of the bound controls: what a condition text of the dialog may name.
    QStringList BoundFields() const;
    void FillCheckOperators();
    void LoadFavorites();
    bool SaveFavorite();

    virtual void btnOkClick();
    void spbFavClick();
    void chkFavSaveClick();
    void cboFavoriteSelect();
    void spbDeleteClick();
    void spbDefaultClick();

protected:
    void FormShow() override;
    /// Fits the dialog's size once its show handlers have run.
    void showEvent(QShowEvent* event) override;
    /// Ctrl+Z clears the condition, whichever control has the focus.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    virtual void DoFormInit() {}
    virtual void DoAfterLoadCondition() {}
    virtual void DoAfterLoadCheckCondition() {}
    virtual QString GetConditionText();

private:
    void buildLayout();
    void buildReviewFilters();
    void showByMode();
    /// pnlCtl in the main list, pnlClient (the filters too) in the review list.
    QWidget* conditionPanel() const;
    void clearCondition();
    /// Runs a handler; a failure is shown as any other error of the module.
    void handle(void (TfrmBaseMgntQryTemplate::*handler)());
    int favoriteOf(const QString& name) const;
    void focusFavorites();
    void replaceFavorite(int index, const QString& name, const QString& isDefault, const QString& condition);
    void moveFavorite(int from, int to);
};

/// A saved condition as the dialog keeps it, and its fields.
QString FavoriteItem(const QString& id, const QString& name, const QString& isDefault, const QString& value);
QString FavoriteField(const QString& item, const QString& name);

/// Reads the operator's saved conditions of a frame (key1) and list mode (key2): with `list` all of
/// them as tagged items (`first` the first), without only the default one (`first`, empty when
/// there is none).
void LoadQueryConfigs(const QString& key1, const QString& key2, QStringList* list, QString& first);
/// The condition text of saved condition `id` from the lines "id^field|operator|value".
QString JoinConfigFields(const QString& id, const QStringList& lines);
void DeleteQueryConfig(const QString& id);
void InsertQueryConfig(const QString& name, const QString& isDefault, const QString& condition, const QString& key1,
                       const QString& key2);

/// The query-dialog function of an entity: shows its dialog `Form` modally on the condition; on OK
/// `condition` becomes the dialog's and the result is 1, else 0.
template <class Form> int ShowQueryDialog(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables) {
    Form form;
    form.SetInputs(condition, params, tables);
    if (form.ShowModal() != QDialog::Accepted) {
        return 0;
    }
    condition = form.Condition;
    return 1;
}
