// Caption words of the base form: the fund, company and combi words replaced in every owned text.

#include "framework/form/QMForm.h"

#include <exception>

#include <QAbstractItemView>
#include <QListWidget>
#include <QShowEvent>
#include <QTabWidget>

#include "common/z9/Z9Public.h"
#include "framework/form/ControlSort.h"
#include "platform/base/Settings.h"
#include "platform/controls/QmSearchCombox.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// The texts of a component that the caption words are replaced in.
enum class WordTexts { Caption, CaptionAndHint, Text, Items, ColumnTitles, FieldLabels, PickerCaption };

/// The classes whose texts hold caption words, by lower-case platform class name; a subclass is not listed.
const QHash<QString, WordTexts>& wordClasses() {
    static const QHash<QString, WordTexts> classes = {
        {QStringLiteral("tlabel"), WordTexts::Caption},
        {QStringLiteral("tqmbitbtn"), WordTexts::Caption},
        {QStringLiteral("tcheckbox"), WordTexts::Caption},
        {QStringLiteral("tradiobutton"), WordTexts::Caption},
        {QStringLiteral("tgroupbox"), WordTexts::Caption},
        {QStringLiteral("tqmcheckbox"), WordTexts::Caption},
        {QStringLiteral("ttabsheet"), WordTexts::Caption},
        {QStringLiteral("tbutton"), WordTexts::Caption},
        {QStringLiteral("tspeedbutton"), WordTexts::CaptionAndHint},
        {QStringLiteral("ttoolbutton"), WordTexts::CaptionAndHint},
        {QStringLiteral("tqmedit"), WordTexts::Text},
        {QStringLiteral("tmenuitem"), WordTexts::Caption},
        {QStringLiteral("tchecklistbox"), WordTexts::Items},
        {QStringLiteral("tqmquery"), WordTexts::FieldLabels},
        {QStringLiteral("tdbgrideh"), WordTexts::ColumnTitles},
        {QStringLiteral("tqmsearchcombox"), WordTexts::PickerCaption},
        {QStringLiteral("tassetcombox"), WordTexts::PickerCaption},
        {QStringLiteral("tcombicombox"), WordTexts::PickerCaption},
        {QStringLiteral("tstockholdercombox"), WordTexts::PickerCaption},
        {QStringLiteral("tissuercombox"), WordTexts::PickerCaption},
        {QStringLiteral("tfundcombox"), WordTexts::PickerCaption},
        {QStringLiteral("tseatcombox"), WordTexts::PickerCaption},
    };
    return classes;
}

bool isClass(const QObject* object, const char* className) {
    return qstrcmp(object->metaObject()->className(), className) == 0;
}

/// The platform class a component stands for in the caption-word list: a plain page of a tab widget is a
/// tab sheet, an action a menu item, a table view the data grid, a list widget the check list.
QString wordClassName(const QObject* component) {
    if (isClass(component, "QWidget") && PageOwner(component))
        return QStringLiteral("TTabSheet");
    if (isClass(component, "QAction"))
        return QStringLiteral("TMenuItem");
    if (isClass(component, "QTableView"))
        return QStringLiteral("TDBGridEh");
    if (isClass(component, "QListWidget"))
        return QStringLiteral("TCheckListBox");
    return ControlClassName(component);
}

/// A frame of this system: a class whose nearest Qt ancestor is QFrame.
bool isFrame(const QObject* object) {
    const QMetaObject* meta = object->metaObject();
    while (meta && meta->className()[0] != 'Q')
        meta = meta->superClass();
    return meta && meta != object->metaObject() && meta == &QFrame::staticMetaObject;
}

/// A caption word, or its default when the parameter cannot be read.
QString captionWord(QString (*read)(), const QString& fallback) {
    try {
        return read();
    } catch (const std::exception&) {
        return fallback;
    }
}

} // namespace

void TQMForm::ReadCaptionWords() {
    m_fundWord = captionWord(GetFundCaption, QStringLiteral("基金"));
    m_companyWord = captionWord(GetCompanyCaption, QStringLiteral("公司"));
    m_combiWord = captionWord(GetCombiCaption, QStringLiteral("组合"));
}

QString TQMForm::ReplaceFundWord(const QString& text) const {
    return QString(text).replace(QStringLiteral("@JJ@"), m_fundWord);
}

QString TQMForm::ReplaceCaptionWords(const QString& text) const {
    QString result = text;
    if (GetImageSchema() == 9) {
        result.replace(QStringLiteral("@JJ@"), m_fundWord)
            .replace(QStringLiteral("@JG@"), m_companyWord)
            .replace(QStringLiteral("@ZH@编号"), m_combiWord)
            .replace(QStringLiteral("@ZH@名称"), QStringLiteral("账号名称"))
            .replace(QStringLiteral("@ZH@"), m_combiWord)
            .replace(QStringLiteral("资产单元编号"), m_combiWord)
            .replace(QStringLiteral("资产单元名称"), QStringLiteral("账号名称"))
            .replace(QStringLiteral("资产单元"), m_combiWord)
            .replace(QStringLiteral("单元"), m_combiWord);
    } else {
        result.replace(QStringLiteral("@JG@"), m_companyWord)
            .replace(QStringLiteral("@ZH@"), m_combiWord)
            .replace(QStringLiteral("@JJ@"), m_fundWord);
    }
    return result;
}

// Read once per host ini file: in a process that is once, tests may point the host elsewhere.
int TQMForm::GetImageSchema() {
    static QString readFrom;
    static int schema = 1;
    const QString ini = mavu::Settings::hostIniPath();
    if (ini != readFrom) {
        bool ok = false;
        const int value =
            mavu::Settings::read(ini, QStringLiteral("ImageSchema"), QStringLiteral("SchemaNo"), 1).toInt(&ok);
        schema = ok ? value : 1;
        readFrom = ini;
    }
    return schema;
}

void TQMForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        ReadCaptionWords();
        setWindowTitle(ReplaceCaptionWords(windowTitle()));
        ReplaceOwnedWords(this);
        FormShow();
    }
    TZoomForm::showEvent(event);
}

// Everything a form holds, in creation order; another window holds its own words.
void TQMForm::ReplaceOwnedWords(QObject* owner) {
    for (QObject* child : owner->children()) {
        if (const auto* widget = qobject_cast<QWidget*>(child); widget && widget->isWindow())
            continue;
        if (isFrame(child)) {
            ReplaceFrameWords(static_cast<QWidget*>(child));
        } else {
            ReplaceComponentWords(wordClassName(child).toLower(), child);
            ReplaceOwnedWords(child);
        }
    }
}

void TQMForm::ReplaceFrameWords(QWidget* frame) {
    frame->setToolTip(ReplaceCaptionWords(frame->toolTip()));
    ReplaceOwnedWords(frame);
}

void TQMForm::ReplaceProperty(QObject* component, const char* name) {
    const QVariant value = component->property(name);
    if (value.typeId() == QMetaType::QString)
        component->setProperty(name, ReplaceCaptionWords(value.toString()));
}

void TQMForm::ReplaceComponentWords(const QString& className, QObject* component) {
    const auto found = wordClasses().constFind(className);
    if (found == wordClasses().constEnd())
        return;
    switch (*found) {
    case WordTexts::CaptionAndHint:
        ReplaceProperty(component, "toolTip");
        [[fallthrough]];
    case WordTexts::Caption:
        if (QTabWidget* tabs = PageOwner(component)) {
            const int index = tabs->indexOf(static_cast<QWidget*>(component));
            tabs->setTabText(index, ReplaceCaptionWords(tabs->tabText(index)));
        }
        ReplaceProperty(component, "text");
        ReplaceProperty(component, "title");
        break;
    case WordTexts::Text:
        ReplaceProperty(component, "text");
        break;
    case WordTexts::Items:
        if (auto* list = qobject_cast<QListWidget*>(component)) {
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setText(ReplaceCaptionWords(list->item(i)->text()));
        }
        break;
    case WordTexts::ColumnTitles:
        if (auto* grid = qobject_cast<QAbstractItemView*>(component); grid && grid->model()) {
            QAbstractItemModel* model = grid->model();
            for (int column = 0; column < model->columnCount(); ++column) {
                const QString title = model->headerData(column, Qt::Horizontal).toString();
                model->setHeaderData(column, Qt::Horizontal, ReplaceCaptionWords(title));
            }
        }
        break;
    case WordTexts::FieldLabels:
        if (auto* query = qobject_cast<TQMQuery*>(component)) {
            for (int i = 0; i < query->FieldCount(); ++i)
                query->Fields(i)->setDisplayLabel(ReplaceCaptionWords(query->Fields(i)->DisplayLabel()));
        }
        break;
    case WordTexts::PickerCaption:
        if (auto* picker = qobject_cast<TQmSearchCombox*>(component))
            picker->SetCaption(ReplaceCaptionWords(picker->GetCaption()));
        break;
    }
}
