/*
 * Builds the SQL texts for settings kept per operator under two keys. A head row in
 * TTemplateQueryConfig holds the setting, and rows in TTemplateFieldInfo with the same l_config_id
 * hold its items. The config type separates the kinds: '1' is a column layout, '2' a saved query
 * condition, and the preview functions take the type from their caller. Saving or deleting a
 * condition, or moving its default mark, carries its own commit through configBlock, while layout
 * changes end with kBlockEnd. Head and item rows must be written and deleted together, as the id
 * is what links them.
 */
#include "framework/templates/core/ConfigStatements.h"

#include <QStringList>

#include "framework/templates/core/SqlLiteral.h"
#include "framework/templates/core/StatementText.h"

namespace {

QString number(const QString& text) {
    return ColumnLiteral(false, text);
}

QString keyCondition(const QString& key1, const QString& key2, const QString& configType, const QString& operatorNo,
                     const QString& gap) {
    // All four parts are needed to single out one operator's setting. `gap` supplies the spacing
    // between them and has no effect on the meaning.
    return QStringLiteral(" where vc_config_key1 = ") + QuotedStr(key1) + gap +
           QStringLiteral("and vc_config_key2 = ") + QuotedStr(key2) + gap + QStringLiteral("and c_config_type = ") +
           QuotedStr(configType) + gap + QStringLiteral("and l_operator_no = ") + number(operatorNo);
}

QString configBlock(const QString& statements) {
    // The statements passed in must open the block with "begin" and end each in a semicolon,
    // because this part closes it. The commit ends whatever transaction the session has open,
    // earlier statements included. On an error the rollback comes first, and "raise" then hands
    // the error on to the caller.
    return statements + QStringLiteral(" commit;   exception when others then     rollback;     raise;   end; ");
}

} // namespace

QString LoadPreviewConfigSQL(const QString& key1, const QString& key2, const QString& configType,
                             const QString& operatorNo) {
    // LoadPreviewConfig reads these nine columns by position, so a change of order has to be made
    // in both places.
    return QStringLiteral("  select c_orientation,c_title_all_page,c_adjust_size,          c_print_center,vc_title,"
                          "vc_title_font,vc_left_subtitle,          vc_center_subtitle,vc_right_subtitle     from "
                          "ttemplatequeryconfig   ") +
           keyCondition(key1, key2, configType, operatorNo, QStringLiteral("     "));
}

QString SavePreviewConfigSQL(const QString& key1, const QString& key2, const QString& configType,
                             const QString& operatorNo, const TPrevewConfig& config) {
    const QStringList columns = {
        QStringLiteral("c_orientation"),    QStringLiteral("c_title_all_page"),   QStringLiteral("c_adjust_size"),
        QStringLiteral("c_print_center"),   QStringLiteral("vc_title"),           QStringLiteral("vc_title_font"),
        QStringLiteral("vc_left_subtitle"), QStringLiteral("vc_center_subtitle"), QStringLiteral("vc_right_subtitle"),
    };
    // Values pair with `columns` by index: entry 4 joins vc_title with the title. A new setting
    // needs a place in both lists, and in the load statement too.
    const QStringList values = {config.Orientation,  config.TitleAllPage,   config.AdjustSize,
                                config.PrintCenter,  config.Title,          config.TitleFont,
                                config.LeftSubtitle, config.CenterSubtitle, config.RightSubtitle};
    QStringList sets;
    for (int i = 0; i < columns.size(); ++i) {
        sets.append(QStringLiteral("       ") + columns[i] + QStringLiteral(" = ") + QuotedStr(values[i]));
    }
    // Takes the indent off the first assignment, which follows "set" directly.
    sets[0] = sets[0].trimmed();
    // The text is an update alone, so a key that has no row yet changes nothing.
    return QStringLiteral("update ttemplatequeryconfig    set ") + sets.join(QLatin1Char(',')) +
           keyCondition(key1, key2, configType, operatorNo, QStringLiteral("   "));
}

QString QueryConfigCondition(const QString& key1, const QString& key2, const QString& operatorNo) {
    // This is a continuation that starts with "and" and uses the alias a. It fits behind the
    // where-texts of QueryConfigLinesSQL and QueryConfigListSQL, which both give the head table
    // that alias.
    return QStringLiteral("   and a.vc_config_key1 = ") + QuotedStr(key1) +
           QStringLiteral("   and a.vc_config_key2 = ") + QuotedStr(key2) +
           QStringLiteral("   and a.l_operator_no = ") + number(operatorNo) +
           QStringLiteral("   and a.c_config_type = '2' ");
}

QString QueryConfigLinesSQL(const QString& condition) {
    // Field, operator and value are joined back into one item: VC_NAME, = and 'x' become
    // "VC_NAME|=|'x'". The order keeps the items of a configuration together and in their saved
    // sequence. A configuration saved without items returns no line here, though
    // QueryConfigListSQL still lists it.
    return QStringLiteral("select b.l_config_id,       b.vc_field_name||'|'||b.vc_config_logic||'|'||"
                          "b.vc_config_value CtlValue   from TTemplateQueryConfig a,TTemplateFieldInfo b  where "
                          "b.l_config_id = a.l_config_id ") +
           condition + QStringLiteral(" order by b.l_config_id,b.l_index ");
}

QString QueryConfigListSQL(const QString& condition, bool defaultOnly) {
    return QStringLiteral(
               " select a.l_config_id,a.vc_config_name,a.c_default    from TTemplateQueryConfig a   where ") +
           (defaultOnly ? QStringLiteral("a.c_default = '1' ") : QStringLiteral("1 = 1 ")) + condition +
           QStringLiteral("  order by a.l_config_id ");
}

QString InsertQueryConfigSQL(const QString& id, const QString& name, const QString& isDefault,
                             const QString& conditionText, const QString& key1, const QString& key2,
                             const QString& operatorNo) {
    // The fixed '2' is the type by which QueryConfigCondition finds the row again. The "begin"
    // opened here is closed by configBlock.
    QString block =
        QStringLiteral(" begin insert into TTemplateQueryConfig(l_config_id,vc_config_name,     "
                       "vc_config_key1,vc_config_key2,c_config_type,c_default,     l_operator_no) values(") +
        number(id) + QLatin1Char(',') + QuotedStr(name) + QLatin1Char(',') + QuotedStr(key1) + QLatin1Char(',') +
        QuotedStr(key2) + QStringLiteral(",'2',") + QuotedStr(isDefault) + QLatin1Char(',') + number(operatorNo) +
        QStringLiteral("); ");
    // Splitting a blank text would yield one empty item and so a field row without content; the
    // test leaves just the head row.
    const QStringList items = conditionText.trimmed().isEmpty() ? QStringList() : conditionText.split(QLatin1Char('^'));
    for (int i = 0; i < items.size(); ++i) {
        // Parts are cut as ConditionToWhere reads them, so a '|' inside the value survives.
        // "A|=|'x|y'^B|>|3" makes row 0 with A, = and 'x|y', and row 1 with B, > and 3.
        const QStringList parts = items[i].split(QLatin1Char('|'));
        block += QStringLiteral(" insert into TTemplateFieldInfo(l_config_id,l_index,vc_field_name,    "
                                "vc_config_logic,vc_config_value) values(") +
                 number(id) + QLatin1Char(',') + QString::number(i) + QLatin1Char(',') + QuotedStr(parts.value(0)) +
                 QLatin1Char(',') + QuotedStr(parts.value(1)) + QLatin1Char(',') +
                 QuotedStr(parts.mid(2).join(QLatin1Char('|'))) + QStringLiteral("); ");
    }
    return configBlock(block);
}

QString DeleteQueryConfigSQL(const QString& id) {
    // Both deletes stand in one block, so an error in the second also takes back the first.
    return configBlock(QStringLiteral(" begin delete TTemplateQueryConfig where l_config_id = ") + number(id) +
                       QStringLiteral(";        delete TTemplateFieldInfo where l_config_id = ") + number(id) +
                       QStringLiteral("; "));
}

QString SetDefaultConfigSQL(const QString& formerId, const QString& id) {
    // The former default is cleared before the new one is set. If both ids are the same, the
    // configuration therefore ends as the default; in the other order it would lose the mark. '1'
    // is the value that QueryConfigListSQL filters on.
    return configBlock(QStringLiteral("begin  update TTemplateQueryConfig set c_default='2'   where l_config_id=") +
                       number(formerId) +
                       QStringLiteral(" ; update TTemplateQueryConfig set c_default='1'   where l_config_id=") +
                       number(id) + QStringLiteral(" ;"));
}

QString ClearDefaultConfigSQL(const QString& id) {
    // A single statement with no block around it: unlike the texts from configBlock it does not
    // commit.
    return QStringLiteral(" update TTemplateQueryConfig set c_default='2'   where l_config_id=") + number(id) +
           QLatin1Char(' ');
}

namespace {

QString deleteLayoutStatements(const QString& id) {
    // Holds two finished statements but no "begin", so that ReplaceLayoutSQL can put inserts
    // behind them in the same block.
    return QStringLiteral(" delete TTemplateQueryConfig where l_config_id = ") + number(id) +
           QStringLiteral(";        delete TTemplateFieldInfo where l_config_id = ") + number(id) +
           QStringLiteral("; ");
}

} // namespace

QString LayoutIdSQL(const QString& key1, const QString& key2, const QString& operatorNo) {
    // The type '1' keeps saved conditions with the same keys out of the result. The id found here
    // is the one the other layout functions take.
    return QStringLiteral(" select a.l_config_id from TTemplateQueryConfig a   where a.vc_config_key1 = ") +
           QuotedStr(key1) + QStringLiteral("    and a.vc_config_key2 = ") + QuotedStr(key2) +
           QStringLiteral("    and a.l_operator_no = ") + number(operatorNo) +
           QStringLiteral("    and a.c_config_type = '1'");
}

QString LayoutGlobalsSQL(const QString& id) {
    // The two constant columns, a and b, fill places in the result and are not read from the
    // table. c_show_total comes before c_show_print here, the reverse of the insert in
    // ReplaceLayoutSQL, so positions cannot be carried over from one to the other.
    return QStringLiteral(" select l_fixed_cols,c_hight_light,c_show_total,c_show_print,         '16777215' a,"
                          "l_hight_color,'16777215' b    from TTemplateQueryConfig   where l_config_id = ") +
           number(id);
}

QString LayoutColumnsSQL(const QString& id) {
    // The fourth column is the constant 1 and has no stored counterpart. Sorting by l_index
    // returns the columns in the sequence in which ReplaceLayoutSQL numbered them.
    return QStringLiteral(" select l_index,vc_caption,l_width,1,vc_field_name,c_visible,c_print    from "
                          "TTemplateFieldInfo   where l_config_id = ") +
           number(id) + QStringLiteral("  order by l_index ");
}

QString ReplaceLayoutSQL(const QString& formerId, const QString& id, const QString& key1, const QString& key2,
                         const QString& operatorNo, const TLayoutGlobals& globals,
                         const QList<TLayoutColumn>& columns) {
    QString block = QStringLiteral(" begin ");
    // An empty id means that there is no earlier layout to remove. Otherwise the old rows go
    // first, so the key does not end up with two layouts and the new one may even reuse the id.
    if (!formerId.isEmpty()) {
        block += deleteLayoutStatements(formerId);
    }
    // The two fixed '1' values after the keys are the config type, which LayoutIdSQL looks for,
    // and the default mark. The remaining values must follow the order of the column list, with
    // the print flag before the total flag.
    block += QStringLiteral(" insert into TTemplateQueryConfig(l_config_id,vc_config_name,     "
                            "vc_config_key1,vc_config_key2,c_config_type,c_default,l_fixed_cols,     "
                            "c_hight_light,l_hight_color,c_show_print,c_show_total,l_operator_no)     values(") +
             number(id) + QStringLiteral(",'单表维护布局',") + QuotedStr(key1) + QLatin1Char(',') + QuotedStr(key2) +
             QStringLiteral(",'1','1',") + number(globals.FixedCols) + QLatin1Char(',') + QuotedStr(globals.HighLight) +
             QLatin1Char(',') + number(globals.HighColor) + QLatin1Char(',') + QuotedStr(globals.ShowPrint) +
             QLatin1Char(',') + QuotedStr(globals.ShowTotal) + QLatin1Char(',') + number(operatorNo) +
             QStringLiteral("); ");
    for (int i = 0; i < columns.size(); ++i) {
        const TLayoutColumn& column = columns[i];
        // l_index starts at 1 here, while the items of a saved condition start at 0. The first
        // layout column gets 1, the third gets 3. An empty list leaves a layout with its head row
        // alone.
        block += QStringLiteral(" insert into TTemplateFieldInfo(l_config_id,l_index,vc_field_name,    vc_caption,"
                                "l_width,c_visible,c_print) values(") +
                 number(id) + QLatin1Char(',') + QString::number(i + 1) + QLatin1Char(',') +
                 QuotedStr(column.FieldName) + QLatin1Char(',') + QuotedStr(column.Caption) + QLatin1Char(',') +
                 number(column.Width) + QLatin1Char(',') + QuotedStr(column.Visible) + QLatin1Char(',') +
                 QuotedStr(column.Printed) + QStringLiteral("); ");
    }
    return block + kBlockEnd;
}

QString DeleteLayoutSQL(const QString& id) {
    // The id goes in without a test for an empty one, which ReplaceLayoutSQL makes for itself, so
    // the caller needs an existing id, for example from LayoutIdSQL.
    return QStringLiteral(" begin ") + deleteLayoutStatements(id) + kBlockEnd;
}
