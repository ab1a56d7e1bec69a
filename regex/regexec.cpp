// regexec: the match found by the deterministic automaton and the groups'
// parts of it; the simulation where the automaton gives up, and the
// back-tracker for back-references.
#include <regex.h>
#include <stdlib.h>
#include <string.h>
#include "regex/internal.h"

namespace rt {
namespace {
// The match by following the program's states one by one, into cap[0]:
// the search unless `known`, then the back-tracker for back-references.
int simulate(const Program *prog, const u8 *text, int eflags, regmatch_t *cap, bool known, bool any)
{
    // Six lists of states.
    u32 states = prog->match_state + 1;
    u32 *block = static_cast<u32 *>(calloc(6 * states, 4));
    if (block == nullptr)
        return REG_ESPACE;
    Matcher m{};
    m.prog = prog;
    m.text = text;
    m.length = static_cast<u32>(strlen(reinterpret_cast<const char *>(text)));
    m.eflags = eflags;
    m.cap = cap;
    m.seen = block;
    m.list = block + states;
    m.next_list = m.list + states;
    m.starts = m.next_list + states;
    m.next_starts = m.starts + states;
    m.stack = m.next_starts + states;
    bool found = known || m.search(0, any);
    if (found && prog->backrefs)
        found = m.backtrack(static_cast<u32>(cap[0].rm_so));
    free(block);
    return m.failed ? REG_ESPACE : found ? 0 : REG_NOMATCH;
}
}
}

namespace rt {
namespace {
// The groups' parts of the match in cap[0], by the descent.
int place_groups(Scan &scan, regmatch_t *cap)
{
    // Where each node's part ends, and the states the descent keeps, one
    // per position of the match: on the stack when they are few.
    const Program &pg = *scan.prog;
    u32 from = static_cast<u32>(cap[0].rm_so), to = static_cast<u32>(cap[0].rm_eo);
    u32 words = pg.node_count + to - from + 1, local[256], *block = local;
    if (words > 256 && (block = static_cast<u32 *>(malloc(words * 4))) == nullptr)
        return REG_ESPACE;
    scan.cap = cap;
    scan.span_end = block;
    scan.marks = reinterpret_cast<DState **>(block + pg.node_count);
    scan.keep = true;
    scan.place(pg.root, from, to, 0);
    scan.let_go();
    if (block != local)
        free(block);
    return scan.failed ? REG_ESPACE : 0;
}
}
}

extern "C" int regexec(const regex_t *preg, const char *string, size_t nmatch, regmatch_t *pmatch, int eflags)
{
    using namespace rt;
    auto *prog = static_cast<Program *>(preg->__re_program);
    const u8 *text = reinterpret_cast<const u8 *>(string);
    if (prog->cflags & REG_NOSUB)
        nmatch = 0;
    bool any = nmatch == 0 && !prog->backrefs;
    if (prog->cache == nullptr && !make_cache(*prog))
        return REG_ESPACE;
    Scan scan{};
    scan.prog = prog;
    scan.text = text;
    scan.length = none;
    scan.start_ctx = eflags & REG_NOTBOL ? 0 : prog->contexts & ctx_line;
    scan.end_ctx = eflags & REG_NOTEOL ? 0 : prog->contexts & ctx_line;
    prog->look[0] = static_cast<u8>(look_place(*prog, scan.end_ctx));
    u32 so, eo;
    bool found = scan.find(so, eo, any);
    if (scan.failed)
        return REG_ESPACE;
    if (!scan.gave_up && (!found || any))
        return found ? 0 : REG_NOMATCH;
    // The groups' records, on the stack when they are few.
    u32 groups = prog->groups + 1;
    regmatch_t local_cap[16], *cap = local_cap;
    if (groups > 16 && (cap = static_cast<regmatch_t *>(malloc(groups * sizeof(regmatch_t)))) == nullptr)
        return REG_ESPACE;
    memset(cap, 0xff, groups * sizeof(regmatch_t));
    cap[0] = regmatch_t{static_cast<regoff_t>(so), static_cast<regoff_t>(eo)};
    int result = scan.gave_up || prog->backrefs ? simulate(prog, text, eflags, cap, !scan.gave_up, any) : 0;
    if (result == 0 && nmatch > 1 && !prog->backrefs)
        result = place_groups(scan, cap);
    for (size_t i = 0; result == 0 && i < nmatch; i++)
        pmatch[i] = i < groups ? cap[i] : regmatch_t{-1, -1};
    if (cap != local_cap)
        free(cap);
    return result;
}
