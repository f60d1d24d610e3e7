#pragma once

#include <QString>
#include <QStringView>

// The tags of a station's channels. A tag is an IEC 61131-3 identifier: a letter or an
// underscore first, then letters, digits and underscores, every underscore followed by a letter
// or a digit (so no two in a row and none at the end), at most 32 characters, no keyword of the
// language. Tags compare without regard to letter case, as the language compares identifiers.
//
// A channel nobody has typed a tag for shows a default made from the pattern of the station's
// settings and the channel's current place, derived afresh after every edit and never stored.
// The pattern's placeholders:
//   {kind}  the channel's catalogue column: DI, DI_PARA, AI_U, DO_REL230, AO_UPN ...
//   {dir}   I for an input, Q for an output
//   {pos}   the module's position on the rail, 1 to 64
//   {ch}    the channel's number within its module, from 1
//   {type}  the module type
// Anything else is copied. The result is then made an identifier: every character that is no
// ASCII letter, digit or underscore becomes an underscore, runs of underscores become one, an
// underscore at the end goes, and the whole is cut to 32 characters. A default equal to a
// typed tag, or to the default of an earlier channel, takes the suffix _2, _3, ... (cut
// before the suffix where it would pass 32 characters).
namespace channels::tags {

inline constexpr int kMaxLength = 32;
inline constexpr QStringView kDefaultPattern = u"{kind}_{pos}_{ch}";

// Why a text is no valid tag, as a sentence for the user; a null string when it is one.
QString identifierRefusal(const QString& tag);

// The tag the pattern makes for a channel, before any suffix; an empty pattern is the default
// one. Never empty: a pattern that leaves nothing gives "CH".
QString defaultTag(const QString& pattern, QStringView kind, bool output, int position, int channel,
                   const QString& moduleType);

// Why the pattern is refused (a placeholder that is none of the above, an unclosed brace), or a
// null string.
QString patternRefusal(const QString& pattern);

// The tag with the suffix _n, cut so that the whole keeps to 32 characters.
QString withSuffix(const QString& tag, int n);

// The key by which tags compare: the tag in upper case.
QString key(const QString& tag);

}  // namespace channels::tags
