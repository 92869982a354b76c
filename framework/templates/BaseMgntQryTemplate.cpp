// The query dialog: its layout, showing by list mode, the review filters and its buttons.

#include "framework/templates/BaseMgntQryTemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/CheckStatements.h"
#include "platform/base/MavuError.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmCheckCombo.h"

namespace {

// Builds the query dialog and drives it from opening to the condition text it returns. SetInputs
// must come before showing, because showByMode works from Mode, SQLParams and Condition: it sets
// ListMode, shows or hides the review filters, restores the condition into the controls and loads
// the saved conditions. btnOkClick goes the other way and reads the controls back into Condition
// before accepting. The handlers run through handle, which turns an exception into an error box.
Tqmcheckcombo* filter(QWidget* parent, const char* name, const char* keyword, const QStringList& items) {
    auto* combo = NewBoundControl<Tqmcheckcombo>(parent, name, keyword);
    combo->SetSeparator(u'|');
    combo->SetItems(items);
    return combo;
}

QLabel* caption(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

/// Collects the field names of the bound controls under `container`.
void collectFields(const QWidget* container, QStringList& fields) {
    // Containers are searched recursively and add no name themselves. Controls without a field in
    // their keyword are skipped, and a field bound twice appears twice.
    for (QWidget* child : BindingChildren(container)) {
        if (IsBindingContainer(child)) {
            collectFields(child, fields);
        } else if (const QString field = KeywordField(ControlHelpKeyword(child), 0); !field.isEmpty()) {
            fields.append(field);
        }
    }
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order here. Since
// the panels are passed on as parents, pnlBase has to be declared before Title and pnlClient, and
// pnlCtl before sbxCtl. The third part of each filter keyword sets the quoting: the two flag
// filters use 1 and write text literals, the two operator filters use 0 and write bare numbers.
TfrmBaseMgntQryTemplate::TfrmBaseMgntQryTemplate(QWidget* owner)
    : TQMForm(owner), pnlBase(TemplatePanel(this, "pnlBase")), Title(pnlBase),
      pnlClient(TemplatePanel(pnlBase, "pnlClient")), pnlFavorite(TemplatePanel(pnlClient, "pnlFavorite")),
      spbDefault(TemplateToolButton(pnlFavorite, "spbDefault", QStringLiteral("设置默认"))),
      spbDelete(TemplateToolButton(pnlFavorite, "spbDelete", QStringLiteral("删除"))),
      Bevel1(TemplatePanel(pnlFavorite, "Bevel1")), cboFavorite(new QComboBox(pnlFavorite)),
      chkFavSave(new QCheckBox(QStringLiteral("同时保存为条件:"), pnlFavorite)),
      pnlCtlPlus(TemplatePanel(pnlClient, "pnlCtlPlus")),
      lblCheckStatus(caption(pnlCtlPlus, "lblCheckStatus", QStringLiteral("复核状态:"))),
      chkcboCheckStatus(filter(pnlCtlPlus, "chkcboCheckStatus", "c_check_flag|in|1",
                               {QStringLiteral("1|未复核"), QStringLiteral("2|复核通过"), QStringLiteral("3|复核拒绝"),
                                QStringLiteral("4|无效")})),
      lblOPType(caption(pnlCtlPlus, "lblOPType", QStringLiteral("操作类型:"))),
      chkcboOPType(filter(pnlCtlPlus, "chkcboOPType", "c_input_flag|in|1",
                          {QStringLiteral("1|增加操作"), QStringLiteral("2|删除操作"), QStringLiteral("3|修改操作"),
                           QStringLiteral("4|注销操作")})),
      lblInputOperator(caption(pnlCtlPlus, "lblInputOperator", QStringLiteral("录入员工:"))),
      chkcboInputOperator(filter(pnlCtlPlus, "chkcboInputOperator", "l_input_operator|in|0", {})),
      lblCheckOperator(caption(pnlCtlPlus, "lblCheckOperator", QStringLiteral("复核员工:"))),
      chkcboCheckOperator(filter(pnlCtlPlus, "chkcboCheckOperator", "l_check_operator|in|0", {})),
      pnlCtl(TemplatePanel(pnlClient, "pnlCtl")), sbxCtl(TemplateScrollBox(pnlClient, pnlCtl)),
      bvlSplitterBar(TemplatePanel(pnlClient, "bvlSplitterBar")), pnlBottom(TemplatePanel(pnlClient, "pnlBottom")),
      spbFav(TemplateToolButton(pnlBottom, "spbFav", QStringLiteral("定制>>"))),
      pnlOkCancel(TemplatePanel(pnlBottom, "pnlOkCancel")),
      btnOk(TemplateBitButton(pnlOkCancel, "btnOk", QStringLiteral("确定(&O)"))),
      btnCancel(new QPushButton(QStringLiteral("取消(&C)"), pnlOkCancel)) {
    setObjectName(QStringLiteral("frmBaseMgntQryTemplate"));
    cboFavorite->setObjectName(QStringLiteral("cboFavorite"));
    chkFavSave->setObjectName(QStringLiteral("chkFavSave"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    setWindowTitle(QStringLiteral("查询"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    buildLayout();
    // btnOkClick is virtual, so the call through the member pointer reaches a derived dialog's
    // override.
    connect(btnOk, &QPushButton::clicked, this, [this] { handle(&TfrmBaseMgntQryTemplate::btnOkClick); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(spbFav, &QToolButton::clicked, this, [this] { handle(&TfrmBaseMgntQryTemplate::spbFavClick); });
    connect(chkFavSave, &QCheckBox::clicked, this, [this] { handle(&TfrmBaseMgntQryTemplate::chkFavSaveClick); });
    connect(spbDelete, &QToolButton::clicked, this, [this] { handle(&TfrmBaseMgntQryTemplate::spbDeleteClick); });
    connect(spbDefault, &QToolButton::clicked, this, [this] { handle(&TfrmBaseMgntQryTemplate::spbDefaultClick); });
    // activated is emitted for the user's choice only; setting the index from code, as
    // clearCondition does, does not run cboFavoriteSelect.
    connect(cboFavorite, qOverload<int>(&QComboBox::activated), this,
            [this] { handle(&TfrmBaseMgntQryTemplate::cboFavoriteSelect); });
}

void TfrmBaseMgntQryTemplate::buildLayout() {
    // Has to come before lineEdit(), which returns null while the combo is not editable.
    cboFavorite->setEditable(true);
    cboFavorite->lineEdit()->setMaxLength(16);
    // A typed name must not become an item by itself, because the items have to stay in step with
    // Favourites.
    cboFavorite->setInsertPolicy(QComboBox::NoInsert);
    Bevel1->setFrameShape(QFrame::VLine);
    auto* favorite = new QHBoxLayout(pnlFavorite);
    for (QWidget* control :
         {static_cast<QWidget*>(chkFavSave), static_cast<QWidget*>(cboFavorite), static_cast<QWidget*>(Bevel1),
          static_cast<QWidget*>(spbDefault), static_cast<QWidget*>(spbDelete)}) {
        favorite->addWidget(control);
    }
    pnlFavorite->hide();
    buildReviewFilters();
    bvlSplitterBar->setFrameShape(QFrame::HLine);
    auto* okCancel = new QHBoxLayout(pnlOkCancel);
    okCancel->addWidget(btnOk);
    okCancel->addWidget(btnCancel);
    auto* bottom = new QHBoxLayout(pnlBottom);
    bottom->addWidget(spbFav);
    bottom->addStretch(1);
    bottom->addWidget(pnlOkCancel);
    auto* client = new QVBoxLayout(pnlClient);
    client->setContentsMargins(0, 0, 0, 0);
    client->addWidget(pnlCtlPlus);
    // The only stretch in the column: extra height goes to the scrolled controls and the other
    // rows keep theirs.
    client->addWidget(sbxCtl, 1);
    client->addWidget(bvlSplitterBar);
    client->addWidget(pnlFavorite);
    client->addWidget(pnlBottom);
    LayOutTemplateForm(this, pnlBase, Title, pnlClient);
    resize(441, 365);
}

void TfrmBaseMgntQryTemplate::buildReviewFilters() {
    auto* grid = new QGridLayout(pnlCtlPlus);
    const QList<std::pair<QLabel*, Tqmcheckcombo*>> filters = {{lblCheckStatus, chkcboCheckStatus},
                                                               {lblOPType, chkcboOPType},
                                                               {lblInputOperator, chkcboInputOperator},
                                                               {lblCheckOperator, chkcboCheckOperator}};
    for (int i = 0; i < filters.size(); ++i) {
        // Two label and combo pairs fill a row. For i = 3 the label lands in row 1, column 2 and
        // its combo in column 3.
        grid->addWidget(filters[i].first, i / 2, (i % 2) * 2);
        grid->addWidget(filters[i].second, i / 2, (i % 2) * 2 + 1);
    }
    pnlCtlPlus->hide();
}

void TfrmBaseMgntQryTemplate::SetInputs(const QString& condition, const TQueryDlgParams& params,
                                        const TSQLParams& tables) {
    Condition = condition;
    Mode = params.Mode;
    EntityCaption = params.EntityCaption;
    ConfigKey = params.ConfigKey;
    DialogText = params.DialogText;
    SQLParams = tables;
}

// Exceptions must not travel through Qt's signal and event dispatch, so they end here. Only those
// derived from std::exception are caught.
void TfrmBaseMgntQryTemplate::handle(void (TfrmBaseMgntQryTemplate::*handler)()) {
    try {
        (this->*handler)();
    } catch (const std::exception& error) {
        ShowErrorBox(errorMessage(error));
    }
}

QWidget* TfrmBaseMgntQryTemplate::conditionPanel() const {
    return Mode == TQueryMode::MainList ? pnlCtl : pnlClient;
}

void TfrmBaseMgntQryTemplate::FormShow() {
    handle(&TfrmBaseMgntQryTemplate::showByMode);
}

void TfrmBaseMgntQryTemplate::showEvent(QShowEvent* event) {
    TQMForm::showEvent(event);
    // A spontaneous show comes from the window system, for example after minimising, and must not
    // undo a size the user has chosen.
    if (!event->spontaneous()) {
        FitTemplateDialog(*this, QSize());
    }
}

// The caption "查询" is the template's own (set when it is built): a derived dialog's caption stands.
void TfrmBaseMgntQryTemplate::showByMode() {
    // Set on showing and not in the constructor, since EntityCaption arrives only with SetInputs.
    Title.SetTexts(QStringLiteral("设置查询条件"),
                   QStringLiteral("设置") + EntityCaption + QStringLiteral("的详细查询条件"));
    // Runs before the loop so that controls a derived dialog creates in it get the event filter
    // too; later ones do not. On a repeated show Qt moves an installed filter instead of adding a
    // second.
    DoFormInit();
    for (QWidget* control : findChildren<QWidget*>()) {
        control->installEventFilter(this);
    }
    // Any other mode stops here: ListMode stays unset, nothing is restored, no saved conditions
    // are loaded and neither of the after-load hooks runs.
    if (Mode != TQueryMode::MainList && Mode != TQueryMode::CheckList) {
        return;
    }
    const bool review = Mode == TQueryMode::CheckList;
    ListMode = review ? QStringLiteral("2") : QStringLiteral("1");
    for (Tqmcheckcombo* combo : {chkcboCheckStatus, chkcboOPType, chkcboInputOperator, chkcboCheckOperator}) {
        combo->setEnabled(review);
    }
    pnlCtlPlus->setVisible(review);
    pnlCtlPlus->setEnabled(review);
    if (review) {
        // value(0) gives an empty entry when there are no tables, where an index would be invalid.
        // The name must be set before FillCheckOperators, whose queries use it.
        CheckTableName = CheckTableNameOf(SQLParams.value(0).TableName);
        // Must precede RestoreCondition: it empties the two flag filters and replaces the operator
        // items, which would wipe out restored choices.
        FillCheckOperators();
    }
    // With an empty condition the controls keep what DoFormInit gave them; restoring an empty text
    // would clear them.
    if (!Condition.isEmpty()) {
        RestoreCondition(conditionPanel(), Condition);
    }
    LoadFavorites();
    // The hooks come last, so a derived dialog finds the condition restored and the saved
    // conditions loaded.
    if (review) {
        DoAfterLoadCheckCondition();
    } else {
        DoAfterLoadCondition();
    }
}

void TfrmBaseMgntQryTemplate::FillCheckOperators() {
    chkcboCheckStatus->SetValue(QString());
    chkcboOPType->SetValue(QString());
    // The first pass fills the entering operators, the second the checking ones; the flag also
    // selects the matching query.
    for (const bool entered : {true, false}) {
        Tqmcheckcombo* combo = entered ? chkcboInputOperator : chkcboCheckOperator;
        QStringList operators;
        FillStringsFromSQLDefault(CheckOperatorsSQL(CheckTableName, entered), operators, u'|');
        combo->SetItems(operators);
    }
}

QString TfrmBaseMgntQryTemplate::GetConditionText() {
    // Goes by ListMode, so it depends on showByMode having run. The main list reads pnlCtl alone,
    // which keeps the review filters out of its condition.
    return BuildCondition(ListMode == u"1" ? pnlCtl : pnlClient);
}

QStringList TfrmBaseMgntQryTemplate::BoundFields() const {
    QStringList fields;
    // Starts at pnlClient in every mode, unlike the reading and restoring of a condition.
    collectFields(pnlClient, fields);
    return fields;
}

void TfrmBaseMgntQryTemplate::btnOkClick() {
    // Assigned before saving is tried, so Condition already holds the new text even if
    // SaveFavorite returns false and the dialog stays open. SaveFavorite runs only when the box is
    // ticked.
    Condition = GetConditionText();
    if (!chkFavSave->isChecked() || SaveFavorite()) {
        accept();
    }
}

void TfrmBaseMgntQryTemplate::spbFavClick() {
    // isHidden tells the panel's own state, while isVisible would also be false whenever a parent
    // is not shown.
    const bool show = pnlFavorite->isHidden();
    pnlFavorite->setVisible(show);
    spbFav->setText(show ? QStringLiteral("定制<<") : QStringLiteral("定制>>"));
    // The dialog grows or shrinks by the panel's height, so the condition controls keep their
    // space. With a hint of 40, a height of 365 becomes 405 and returns to 365 on the next click.
    resize(width(), height() + (show ? 1 : -1) * pnlFavorite->sizeHint().height());
}

void TfrmBaseMgntQryTemplate::chkFavSaveClick() {
    if (chkFavSave->isChecked()) {
        cboFavorite->setFocus();
    } else {
        chkFavSave->setFocus();
    }
}

namespace {

bool isClearKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    // The modifiers are compared as a whole, so Ctrl+Shift+Z does not match. The cast above is
    // valid because the type was tested first.
    return key->key() == Qt::Key_Z && key->modifiers() == Qt::ControlModifier;
}

} // namespace

// Serves key presses that reach the dialog itself; showByMode installs the event filter on its
// children only.
void TfrmBaseMgntQryTemplate::keyPressEvent(QKeyEvent* event) {
    if (isClearKey(event)) {
        handle(&TfrmBaseMgntQryTemplate::clearCondition);
        return;
    }
    TQMForm::keyPressEvent(event);
}

bool TfrmBaseMgntQryTemplate::eventFilter(QObject* watched, QEvent* event) {
    // The dialog sees the key before the control with the focus (an edit would take it as undo).
    if (isClearKey(event)) {
        handle(&TfrmBaseMgntQryTemplate::clearCondition);
        // Returning true ends the event here, so the focused control does not handle the key as
        // well.
        return true;
    }
    return TQMForm::eventFilter(watched, event);
}

void TfrmBaseMgntQryTemplate::clearCondition() {
    // An empty condition has no items, so the restore finds no value for any control. Clearing
    // uses the same panel as restoring, which in the review list includes the filters.
    RestoreCondition(conditionPanel(), QString());
    if (chkFavSave->isEnabled()) {
        chkFavSave->setChecked(false);
    }
    if (cboFavorite->isEnabled()) {
        cboFavorite->setCurrentIndex(-1);
    }
}
