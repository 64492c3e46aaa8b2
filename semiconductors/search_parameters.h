#pragma once

#include <string>
#include <vector>

#include "platform/foundation/predicate.h"
#include "semiconductors/transistor_records.h"
#include "ui/mail_body.h"
#include "ui/range_search_form.h"

// The parameter tables of the three parametric searches as data, and what the three screens
// build from them alike: the predicate with its argument, and the body of the mail and printout.
namespace semiconductors {

struct SearchParameter {
    int tag;                   // the blank toggle's tag (and the parameter's place in the table)
    const char* prefix;        // "pd": pd_min, pd_max, pd_null
    ui::RangeParameter range;  // reading, echo and clauses
    bool hasBlankToggle = true;
    const char* mailHeading;  // HTML
    const char* mailUnit;     // " W"; empty for none
    double mailScale = 1;     // the stored bound times this is the number written
};

// A family's parameters in the order of its toggle tags. The predicate groups follow
// `predicateOrder` (indices into the table).
struct SearchFamily {
    Family family;
    std::vector<SearchParameter> parameters;
    std::vector<int> predicateOrder;
    const char* subject;  // looked up
};

const SearchFamily& searchFamily(Family family);

// The family's bounds and toggles as the screens hold them, in table order.
using SearchBounds = std::vector<ui::RangeBounds>;

// The predicate's text after its leading "struct ..." piece(s): every group in the family's order.
std::string parameterGroups(const SearchFamily& family, const SearchBounds& bounds);

// The whole predicate: the fixed head (with "%d" or "%@") and the groups, and its one argument.
struct SearchPredicate {
    std::string format;
    foundation::PredicateArgument argument;
};
// The records of the result, in record order.
std::vector<const foundation::Value*> runSearch(const SearchPredicate& predicate,
                                                const foundation::Value::Array& records);
// The same over records laid out once in columns, as a screen searching at every change keeps them.
std::vector<const foundation::Value*> runSearch(const SearchPredicate& predicate,
                                                const foundation::PreparedRecords& records);

// The parameter lines of the mail and printout for the set bounds.
std::vector<ui::MailParameterLine> mailLines(const SearchFamily& family, const SearchBounds& bounds);

// The printed page: the subject as title above the mailed body, every part number listed.
std::string printedListHTML(const std::string& title, ui::MailBodyContent content);

}  // namespace semiconductors
