// Packet classes of the middleware services and their conversion to and from packet texts.
#include "common/messaging/ServicePackets.h"

#include <charconv>
#include <optional>

#include <QLocale>

#include "common/comm/qmComm.h"
#include "platform/base/FixedDecimals.h"
#include "platform/base/MavuError.h"
#include "platform/base/PlainNumber.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

// Name and member of one field, kept from one spelling.
#define PACKET_FIELD(cls, member)                                                                                      \
    TPacketField<cls> {                                                                                                \
#member, &cls::member                                                                                          \
    }

namespace {

// Has the signature of the `appendFloat` parameter, so rowForm and appendValue can take it or
// appendShortestDecimal without knowing which precision is in use.
void appendTwelveDecimals(QString& out, double value) {
    AppendFixedDecimals(out, value, 12);
}

// Writes the fewest digits that read back as the same double, without an exponent: 12.5 gives
// "12.5" and 0.1 gives "0.1". CallInstanceBatchMove uses it for its detail rows, while modes 1 and
// 3 of DealPackageClass use twelve decimals.
void appendShortestDecimal(QString& out, double value) {
    out += QString::number(value, 'f', QLocale::FloatingPointShortest);
}

/// Appends the value as the packet texts write it; floats by `appendFloat`.
void appendValue(QString& out, const TPacketProperty& property, void (*appendFloat)(QString&, double)) {
    // The variant holds a pointer to the object's own member, so get_if yields a pointer to that
    // pointer and two dereferences reach the value. A property must therefore not outlive the
    // object it came from.
    if (const auto* integer = std::get_if<int*>(&property.value)) {
        // Sixteen characters hold the longest int text, "-2147483648" with 11, so the conversion
        // cannot run out of room and its error code needs no check.
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, **integer);
        // to_chars writes no terminating zero, so the length has to come from the end pointer it
        // returns.
        out += QLatin1StringView(digits, qsizetype(written.ptr - digits));
    } else if (const auto* real = std::get_if<double*>(&property.value)) {
        appendFloat(out, **real);
    } else {
        out += *std::get<QString*>(property.value);
    }
}

/// The value as the packet texts write it, floats with twelve decimals.
QString valueText(const TPacketProperty& property) {
    QString text;
    appendValue(text, property, appendTwelveDecimals);
    return text;
}

/// The number a packet's float text holds, as QString::toDouble reads it. The plain decimals the packets write
/// are read straight from their digits; any other form goes through QString::toDouble.
double packetDouble(QStringView text, bool* ok) {
    // Blanks are removed first, so a padded number such as " 42 " takes the same path as "42".
    // `ok` must not be null: the direct path writes it unconditionally, although Qt's own
    // conversion would accept null.
    const QStringView trimmed = text.trimmed();
    if (const std::optional<double> plain = PlainNumber<double>(trimmed)) {
        *ok = true;
        return *plain;
    }
    return trimmed.toDouble(ok);
}

/// The whole number a packet's integer text holds, as QString::toInt reads it; plain digits (with a leading '-')
/// are read straight.
int packetInteger(QStringView text, bool* ok) {
    const QStringView trimmed = text.trimmed();
    // A text that is not a plain whole number is not rejected here; toInt has the last word and
    // reports the failure through `ok`.
    if (const std::optional<int> plain = PlainNumber<int>(trimmed)) {
        *ok = true;
        return *plain;
    }
    return trimmed.toInt(ok);
}

/// Converts the text to the property's kind and assigns it, raising MavuError for a text that is no number.
void assign(const TPacketProperty& property, QStringView text) {
    // Numbers are converted into a local and stored only after the check, so a text that fails to
    // convert leaves the member with its former value. Texts are stored as they come, blanks
    // included, whereas numbers are trimmed.
    bool ok = true;
    if (int* const* integer = std::get_if<int*>(&property.value)) {
        const int number = packetInteger(text, &ok);
        if (!ok) {
            throw MavuError(QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
        **integer = number;
    } else if (double* const* real = std::get_if<double*>(&property.value)) {
        const double number = packetDouble(text, &ok);
        if (!ok) {
            throw MavuError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
        }
        **real = number;
    } else {
        *std::get<QString*>(property.value) = text.toString();
    }
}

/// Assigns one property, naming the class and the property in the error of a failed conversion.
void assignNamed(TPacketObject& obj, const TPacketProperty& property, QStringView text) {
    // Only MavuError is caught and extended; other exceptions pass through unchanged. The object
    // is not rolled back: fields assigned before the failing one keep their new values.
    try {
        assign(property, text);
    } catch (const MavuError& error) {
        throw MavuError(QStringLiteral("接口转换函数DealPackageClass发生异常错误：\r\n接口名：") + obj.ClassName() +
                        QStringLiteral("\r\n字段名：") + QString::fromLatin1(property.name) + QStringLiteral("，") +
                        error.message());
    }
}

/// The texts of the last two floats a row wrote: a reply row repeats its figures in several fields.
class TRecentFloatTexts {
public:
    explicit TRecentFloatTexts(void (*appendFloat)(QString&, double)) : m_appendFloat(appendFloat) {}

    // Looks for the exact same value in both entries and formats only when neither has it. For 5,
    // 7, 5, 7, 9 the first two are formatted, the next two reuse the stored texts, and 9 is
    // formatted into the entry that held 5.
    void append(QString& out, double value) {
        for (const Entry& entry : m_entries) {
            // `set` keeps an unused entry, whose value is 0 and whose text is empty, from matching
            // a zero and writing nothing. A NaN never equals itself, so it is formatted anew each
            // time.
            if (entry.set && entry.value == value) {
                out += entry.text;
                return;
            }
        }
        Entry& entry = m_entries[m_next];
        // Alternates between 0 and 1, so the entry filled longer ago is replaced. A hit does not
        // change the turn, which makes this replacement by age and not by last use.
        m_next = 1 - m_next;
        // The format functions append to their target, so the old text must go first or the new
        // digits would follow it.
        entry.text.clear();
        m_appendFloat(entry.text, value);
        entry.value = value;
        entry.set = true;
        out += entry.text;
    }

private:
    struct Entry {
        double value = 0;
        QString text;
        bool set = false;
    };
    // Fixed for the object's lifetime, because the stored texts are valid for one format only; a
    // different format needs a new object.
    void (*m_appendFloat)(QString&, double);
    Entry m_entries[2];
    int m_next = 0;
};

// Joins the values in the order given, without names, so a reader can tell fields apart only by
// position. Texts are written unescaped and must not contain the separator, since mode 4 of
// DealPackageClass splits at every one it meets.
QString rowForm(const std::vector<TPacketProperty>& properties, QChar separator,
                void (*appendFloat)(QString&, double)) {
    QString row;
    // Sixteen characters a field is only an estimate to save reallocations; a longer row simply
    // grows.
    row.reserve(qsizetype(properties.size()) * 16);
    TRecentFloatTexts floats(appendFloat);
    for (const TPacketProperty& property : properties) {
        // The first element is recognised by its address, which works because the loop variable is
        // a reference; with a copy, the row would start with a separator. An empty list never
        // enters the loop, so front() is not called on it.
        if (&property != &properties.front()) {
            row += separator;
        }
        // Zeros bypass the stored texts: 0.0 and -0.0 compare equal, so one could otherwise be
        // written with the text of the other. They also do not push out the two remembered values,
        // so 5, 0, 0, 5 formats 5 once.
        if (const auto* real = std::get_if<double*>(&property.value); real && **real != 0) {
            floats.append(row, **real);
        } else {
            appendValue(row, property, appendFloat);
        }
    }
    return row;
}

/// The numbers of the last two float texts a row read, by their text.
class TRecentFloats {
public:
    /// The number of the text when it was read lately.
    std::optional<double> find(QStringView text) const {
        for (const Entry& entry : m_entries) {
            // A null view compares equal to an empty one, so without the isNull test an empty item
            // would match an unused entry and be read as 0 instead of going through the
            // conversion.
            if (!entry.text.isNull() && entry.text == text) {
                return entry.value;
            }
        }
        return std::nullopt;
    }
    // Called after a successful conversion only, as a failing one throws before reaching it. Texts
    // are compared literally: "1.0" and "1.00" take an entry each though their numbers are equal.
    void remember(QStringView text, double value) {
        m_entries[m_next] = {text, value};
        m_next = 1 - m_next;
    }

private:
    struct Entry {
        // A view, not a copy: it points into the row being read, so the entries are usable only
        // while that row's text stays alive and unchanged.
        QStringView text;
        double value = 0;
    };
    Entry m_entries[2];
    int m_next = 0;
};

} // namespace

// The list is a function-local static: built on the first call, then handed out by reference.
// PACKET_FIELD makes the name from the member's spelling, so renaming a member also renames the
// text paired with it. CallInstanceBatchMove demands that l_move_count equal the number of detail
// objects.
const TPacketFields<IN_INSTANCE_BATCHMOVE>& IN_INSTANCE_BATCHMOVE::Fields() {
    using C = IN_INSTANCE_BATCHMOVE;
    static const TPacketFields<C> fields{PACKET_FIELD(C, l_fund_id), PACKET_FIELD(C, l_operator_no),
                                         PACKET_FIELD(C, vc_memo), PACKET_FIELD(C, l_move_count),
                                         PACKET_FIELD(C, vc_busin_opflag)};
    return fields;
}

// CallInstanceBatchMove sends these objects as nameless rows, so the position of a value is all
// that tells the receiver which field it is.
const TPacketFields<IN_INSTANCE_BATCHMOVE_DETAIL>& IN_INSTANCE_BATCHMOVE_DETAIL::Fields() {
    using C = IN_INSTANCE_BATCHMOVE_DETAIL;
    static const TPacketFields<C> fields{
        PACKET_FIELD(C, l_instance_id),        PACKET_FIELD(C, l_basecombi_id), PACKET_FIELD(C, vc_stockholder_id),
        PACKET_FIELD(C, vc_bind_seat),         PACKET_FIELD(C, vc_inter_code),  PACKET_FIELD(C, c_position_flag),
        PACKET_FIELD(C, c_price_type),         PACKET_FIELD(C, en_price),       PACKET_FIELD(C, c_invest_type),
        PACKET_FIELD(C, l_target_instance_id), PACKET_FIELD(C, l_target_combi), PACKET_FIELD(C, en_occur_amount)};
    return fields;
}

// The quantity and cash handlers in ServerServices.cpp take l_query_count from the request by name
// and then read that many rows, "record0" onwards.
const TPacketFields<QIN_PUBLIC_NEW>& QIN_PUBLIC_NEW::Fields() {
    using C = QIN_PUBLIC_NEW;
    static const TPacketFields<C> fields{
        PACKET_FIELD(C, vc_query_type),     PACKET_FIELD(C, l_query_count),  PACKET_FIELD(C, c_busin_class),
        PACKET_FIELD(C, c_amount_type),     PACKET_FIELD(C, c_enable_point), PACKET_FIELD(C, c_need_exchange),
        PACKET_FIELD(C, l_batch_serial_no), PACKET_FIELD(C, l_clear_speed),  PACKET_FIELD(C, l_hg_days),
        PACKET_FIELD(C, c_request),         PACKET_FIELD(C, c_judge_date),   PACKET_FIELD(C, l_other_count),
        PACKET_FIELD(C, c_exec_type)};
    return fields;
}

const TPacketFields<QIN_PUBLIC_NEWT2>& QIN_PUBLIC_NEWT2::Fields() {
    using C = QIN_PUBLIC_NEWT2;
    static const TPacketFields<C> fields{PACKET_FIELD(C, vc_query_type), PACKET_FIELD(C, l_query_count)};
    return fields;
}

// The availability handlers in ServerServices.cpp reply with ErrCode, ErrMsg and l_return_count
// but add no l_out_other_count; reading a packet by name leaves a member without an item as it
// was.
const TPacketFields<QOUT_PUBLIC_NEW>& QOUT_PUBLIC_NEW::Fields() {
    using C = QOUT_PUBLIC_NEW;
    static const TPacketFields<C> fields{PACKET_FIELD(C, ErrCode), PACKET_FIELD(C, ErrMsg),
                                         PACKET_FIELD(C, l_return_count), PACKET_FIELD(C, l_out_other_count)};
    return fields;
}

// answerCash picks the asset unit when l_asset_id is above 0 and the fund otherwise, and takes
// "N/A" in vc_currency_no as all currencies held.
const TPacketFields<QIN_BALANCE_NEW>& QIN_BALANCE_NEW::Fields() {
    using C = QIN_BALANCE_NEW;
    static const TPacketFields<C> fields{PACKET_FIELD(C, l_fund_id),
                                         PACKET_FIELD(C, l_asset_id),
                                         PACKET_FIELD(C, c_market_no),
                                         PACKET_FIELD(C, l_instruction_no),
                                         PACKET_FIELD(C, l_daily_instruction_no),
                                         PACKET_FIELD(C, vc_currency_no),
                                         PACKET_FIELD(C, vc_inter_code),
                                         PACKET_FIELD(C, en_entrust_price),
                                         PACKET_FIELD(C, l_entrust_amount),
                                         PACKET_FIELD(C, c_purchase_type)};
    return fields;
}

// fillBalance puts the same two figures, t0 and t1, into nine of these fields, which is the
// repetition that TRecentFloatTexts and TRecentFloats take advantage of.
const TPacketFields<QOUT_BALANCE_NEW>& QOUT_BALANCE_NEW::Fields() {
    using C = QOUT_BALANCE_NEW;
    static const TPacketFields<C> fields{PACKET_FIELD(C, l_fund_id),
                                         PACKET_FIELD(C, l_asset_id),
                                         PACKET_FIELD(C, vc_currency_no),
                                         PACKET_FIELD(C, en_t0_balance),
                                         PACKET_FIELD(C, en_tn_balance),
                                         PACKET_FIELD(C, en_currency_t0_balance),
                                         PACKET_FIELD(C, en_currency_tn_balance),
                                         PACKET_FIELD(C, en_reference_balance),
                                         PACKET_FIELD(C, en_only_t0_balance),
                                         PACKET_FIELD(C, en_only_currency_t0_balance),
                                         PACKET_FIELD(C, en_t0_no_rz),
                                         PACKET_FIELD(C, en_tn_no_rz),
                                         PACKET_FIELD(C, en_Cash_Balance),
                                         PACKET_FIELD(C, en_Debt_Balance),
                                         PACKET_FIELD(C, en_CanBuyPower),
                                         PACKET_FIELD(C, en_Debt_Rate),
                                         PACKET_FIELD(C, en_Canbuy_Amount),
                                         PACKET_FIELD(C, en_CanBuy_Over),
                                         PACKET_FIELD(C, vc_Inter_Code)};
    return fields;
}

// fillT2Balance gives both balances the same t1 figure.
const TPacketFields<QOUT_BALANCET2_NEW>& QOUT_BALANCET2_NEW::Fields() {
    using C = QOUT_BALANCET2_NEW;
    static const TPacketFields<C> fields{PACKET_FIELD(C, l_fund_id), PACKET_FIELD(C, l_asset_id),
                                         PACKET_FIELD(C, vc_currency_no), PACKET_FIELD(C, en_t2_balance_js),
                                         PACKET_FIELD(C, en_t2_balance_jy)};
    return fields;
}

// answerAmount always filters by l_basecombi_id and vc_inter_code, and by vc_stockholder_id,
// vc_seat_no and c_invest_type only when they are not blank.
const TPacketFields<QIN_AMOUNT_NEW>& QIN_AMOUNT_NEW::Fields() {
    using C = QIN_AMOUNT_NEW;
    static const TPacketFields<C> fields{PACKET_FIELD(C, c_entrust_direction),
                                         PACKET_FIELD(C, l_instruction_no),
                                         PACKET_FIELD(C, l_daily_instruction_no),
                                         PACKET_FIELD(C, l_basecombi_id),
                                         PACKET_FIELD(C, vc_inter_code),
                                         PACKET_FIELD(C, vc_stockholder_id),
                                         PACKET_FIELD(C, vc_seat_no),
                                         PACKET_FIELD(C, c_invest_type),
                                         PACKET_FIELD(C, c_exec_type)};
    return fields;
}

// l_t0_amount and l_tn_amount get the same usable quantity from answerAmount; l_hold_amount gets
// the current quantity without the frozen adjustment.
const TPacketFields<QOUT_AMOUNT_NEW>& QOUT_AMOUNT_NEW::Fields() {
    using C = QOUT_AMOUNT_NEW;
    static const TPacketFields<C> fields{PACKET_FIELD(C, l_basecombi_id), PACKET_FIELD(C, vc_inter_code),
                                         PACKET_FIELD(C, l_t0_amount), PACKET_FIELD(C, l_tn_amount),
                                         PACKET_FIELD(C, l_hold_amount)};
    return fields;
}

const TPacketFields<Q_OUT_FUTURE_PUBLIC>& Q_OUT_FUTURE_PUBLIC::Fields() {
    using C = Q_OUT_FUTURE_PUBLIC;
    static const TPacketFields<C> fields{PACKET_FIELD(C, ErrCode), PACKET_FIELD(C, ErrMsg),
                                         PACKET_FIELD(C, l_return_count)};
    return fields;
}

const TPacketFields<Q_IN_HK_INSAMOUNT>& Q_IN_HK_INSAMOUNT::Fields() {
    using C = Q_IN_HK_INSAMOUNT;
    static const TPacketFields<C> fields{PACKET_FIELD(C, l_asset_id),     PACKET_FIELD(C, c_invest_type),
                                         PACKET_FIELD(C, vc_inter_code),  PACKET_FIELD(C, vc_currency_no),
                                         PACKET_FIELD(C, l_instance_id),  PACKET_FIELD(C, l_daily_instruction_no),
                                         PACKET_FIELD(C, vc_busin_class), PACKET_FIELD(C, en_entrust_price)};
    return fields;
}

// answerFutureAmount writes one whole number of contracts to both available amounts: cash 1000 at
// 300 a contract gives 3, and a contract value of 0 gives 0.
const TPacketFields<Q_OUT_HK_INSAMOUNT>& Q_OUT_HK_INSAMOUNT::Fields() {
    using C = Q_OUT_HK_INSAMOUNT;
    static const TPacketFields<C> fields{PACKET_FIELD(C, l_asset_id),
                                         PACKET_FIELD(C, vc_inter_code),
                                         PACKET_FIELD(C, l_long_current_amount),
                                         PACKET_FIELD(C, l_short_current_amount),
                                         PACKET_FIELD(C, l_avl_buy_amount),
                                         PACKET_FIELD(C, l_avl_sale_amount)};
    return fields;
}

// Modes 1 and 3 write the object into `text`, as named items or as a positional row; modes 2 and 4
// read `text` into the object by the same two forms. The separator matters to modes 3 and 4 only.
// A null object or any other mode leaves both sides untouched.
void DealPackageClass(TPacketObject* obj, QString& text, int mode, QChar separator) {
    if (!obj) {
        return;
    }
    // A local vector, so the sorting in mode 1 does not disturb the field order that modes 3 and 4
    // depend on; its pointers still lead to the object's members.
    std::vector<TPacketProperty> properties = obj->Properties();
    switch (mode) {
    case 1: {
        // Property enumeration order: by name, without regard to case.
        std::stable_sort(properties.begin(), properties.end(), [](const TPacketProperty& a, const TPacketProperty& b) {
            // Ignoring case puts en_currency_t0_balance before en_Debt_Rate; a plain comparison
            // would reverse them, as capitals come before small letters.
            return QLatin1String(a.name).compare(QLatin1String(b.name), Qt::CaseInsensitive) < 0;
        });
        TqmPackage package;
        for (const TPacketProperty& property : properties) {
            package.Add(QString::fromLatin1(property.name), valueText(property));
        }
        text = package.GetText();
        break;
    }
    case 2:
        PackageToObject(TqmPackage(text), obj);
        break;
    case 3:
        text = rowForm(properties, separator, appendTwelveDecimals);
        break;
    case 4: {
        // The row read once from the start: each property takes its item, an empty one beyond the row's end.
        const QStringView row(text);
        qsizetype start = 0;
        TRecentFloats floats;
        for (const TPacketProperty& property : properties) {
            // Strictly greater, because a start equal to the size is a real empty item after a
            // closing separator: in "a|" the second field starts at 2, the size. In "a" it starts
            // at 2 with size 1, so the field is missing. `start` then stays put and the remaining
            // fields end here too.
            if (start > row.size()) {
                assignNamed(*obj, property, {});
                continue;
            }
            qsizetype end = row.indexOf(separator, start);
            // The last item has no separator after it and runs to the end of the row.
            if (end < 0) {
                end = row.size();
            }
            // For "a||c" the items start at 0, 2 and 3, giving "a", an empty one and "c". Items
            // left over once the properties run out are ignored.
            const QStringView item = row.sliced(start, end - start);
            double* const* real = std::get_if<double*>(&property.value);
            // `real` is null for integer and text properties, so these skip the lookup and are
            // converted each time.
            if (const std::optional<double> known = real ? floats.find(item) : std::nullopt) {
                **real = *known;
            } else {
                assignNamed(*obj, property, item);
                if (real) {
                    // assignNamed has just stored the converted number in the member, so it is
                    // read back from there instead of being converted twice.
                    floats.remember(item, **real);
                }
            }
            start = end + 1;
        }
        break;
    }
    default:
        break;
    }
}

QString GetDelimitedItem(const QString& text, int index, QChar separator) {
    return SplitField(text, index, separator);
}

// Goes through the named text form, so the object's fields enter the package in name order.
// Nothing is added when either pointer is null.
void AddObjectToPackage(TPacketObject* obj, TqmPackage* package) {
    if (!obj || !package) {
        return;
    }
    QString text;
    ObjectToText(obj, text);
    package->Add(text);
}

void ObjectToText(TPacketObject* obj, QString& text) {
    DealPackageClass(obj, text, 1, u'|');
}

// Works by name: a field without an item keeps its present value, unlike the row form, where each
// property is assigned. Callers reusing an object must therefore reset it themselves if old values
// matter.
void PackageToObject(const TqmPackage& package, TPacketObject* obj) {
    if (!obj) {
        return;
    }
    for (const TPacketProperty& property : obj->Properties()) {
        QString value;
        if (package.GetItem(QString::fromLatin1(property.name), value)) {
            assignNamed(*obj, property, value);
        }
    }
}

void TextToObject(const QString& text, TPacketObject* obj) {
    // DealPackageClass takes its text by non-const reference because other modes write to it, so
    // the constant input is copied first.
    QString packet = text;
    DealPackageClass(obj, packet, 2, u'|');
}

void ObjectToDelimited(TPacketObject* obj, QChar separator, QString& text) {
    // Clearing before the call means a null object yields an empty text and not the caller's
    // previous one.
    text.clear();
    DealPackageClass(obj, text, 3, separator);
}

void DelimitedToObject(const QString& text, TPacketObject* obj, QChar separator) {
    // Besides making the text writable, the copy keeps the buffer alive while mode 4 holds views
    // into it, even if `text` is a member of the very object being filled.
    QString row = text;
    DealPackageClass(obj, row, 4, separator);
}

// Parses the complete reply on each call; to read several records, build one TqmPackage and use
// the other overload.
void ReadRecordToObject(TPacketObject* obj, const QString& replyText, const QString& prefix, int n) {
    ReadRecordToObject(obj, TqmPackage(replyText), prefix, n);
}

// The item name is the prefix followed by the number, so "record" and 2 read "record2"; the
// handlers in ServerServices.cpp number their records from 0. The result of GetItem is not looked
// at, and an empty row is still passed on for conversion.
void ReadRecordToObject(TPacketObject* obj, const TqmPackage& reply, const QString& prefix, int n) {
    QString row;
    reply.GetItem(prefix + QString::number(n), row);
    DelimitedToObject(row, obj, u'|');
}

// Checks the input, sends header and details in one request and raises MavuError on failure. The
// entries of `details` are dereferenced unchecked and must not be null. `reply` is written only on
// success; after a failure it keeps its old content and the service's answer is in the exception.
void CallInstanceBatchMove(IN_INSTANCE_BATCHMOVE* header, const std::vector<IN_INSTANCE_BATCHMOVE_DETAIL*>& details,
                           QString& reply) {
    if (!header) {
        throw MavuError(QStringLiteral("CallInstanceBatchMove：inInstanceBatchMove is nil!"));
    }
    if (details.empty()) {
        throw MavuError(QStringLiteral("CallInstanceBatchMove：inInstanceBatchMoveDetails为空"));
    }
    // The size is cast to int so that both sides are signed; a negative count would otherwise be
    // converted to a huge unsigned number for the comparison.
    if (header->l_move_count != int(details.size())) {
        throw MavuError(QStringLiteral("CallInstanceBatchMove：指定的划转证券个数(%1)和实际个数(%2)不一致！")
                            .arg(header->l_move_count)
                            .arg(details.size()));
    }
    TqmPackage request;
    AddObjectToPackage(header, &request);
    // Records are numbered from 0, so an l_move_count of 3 goes with vc_record_0 to vc_record_2.
    for (size_t i = 0; i < details.size(); ++i) {
        request.Add(QStringLiteral("vc_record_") + QString::number(i),
                    rowForm(details[i]->Properties(), u'|', appendShortestDecimal));
    }
    const QString requestText = request.GetText();
    // Logged before the call, so the request is on record even if the call does not return
    // normally.
    WriteHostLog(0, QStringLiteral("svc_mavu_insmove sInParam =") + requestText);
    QString answer;
    const int result = Tuxedo::CallService(QStringLiteral("svc_mavu_insmove"), requestText, answer);
    WriteHostLog(0, QStringLiteral("svc_mavu_insmove sOutParam =") + answer);
    // Only a negative result counts as failure; zero and positive results pass the answer on.
    if (result < 0) {
        throw MavuError(QStringLiteral("CallInstanceBatchMove证券批量划转失败：") + answer);
    }
    reply = answer;
}
