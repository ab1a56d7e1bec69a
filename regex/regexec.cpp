// regexec: the match found by the deterministic automaton and the groups'
// parts of it; the simulation where the automaton gives up, and the
// back-tracker for back-references.
#include <regex.h>
#include <stdlib.h>
#include <string.h>
#include "regex/internal.h"

namespace rt {
namespace {
// The match by following the program's states one by one: the search
// unless the match [so, eo) is known, then the back-tracker or the descent.
int simulate(const Program *prog, const u8 *text, size_t nmatch, regmatch_t *pmatch, int eflags, u32 so, u32 eo)
{
    // Six lists of states, one word per node, one record per group.
    u32 states = prog->match_state + 1, groups = prog->groups + 1;
    u32 *block = static_cast<u32 *>(malloc((6 * states + prog->node_count + 2 * groups) * 4));
    if (block == nullptr)
        return REG_ESPACE;
    Matcher m{};
    m.prog = prog;
    m.text = text;
    m.length = static_cast<u32>(strlen(reinterpret_cast<const char *>(text)));
    m.eflags = eflags;
    m.seen = block;
    m.list = block + states;
    m.next_list = m.list + states;
    m.starts = m.next_list + states;
    m.next_starts = m.starts + states;
    m.stack = m.next_starts + states;
    m.span_end = m.stack + states;
    m.cap = reinterpret_cast<regmatch_t *>(m.span_end + prog->node_count);
    memset(m.seen, 0, states * 4);
    memset(m.cap, 0xff, groups * sizeof(regmatch_t));
    m.cap[0] = regmatch_t{static_cast<regoff_t>(so), static_cast<regoff_t>(eo)};
    bool found = so != none || m.search(0, nmatch == 0 && !prog->backrefs);
    if (found && prog->backrefs)
        found = m.backtrack(static_cast<u32>(m.cap[0].rm_so));
    else if (found && nmatch > 1)
        m.resolve(prog->root, static_cast<u32>(m.cap[0].rm_so), static_cast<u32>(m.cap[0].rm_eo), 0);
    int result = m.failed ? REG_ESPACE : found ? 0 : REG_NOMATCH;
    for (size_t i = 0; result == 0 && i < nmatch; i++)
        pmatch[i] = i < groups ? m.cap[i] : regmatch_t{-1, -1};
    free(block);
    return result;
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
    bool found = scan.find(so, eo, nmatch == 0 && !prog->backrefs);
    if (scan.failed)
        return REG_ESPACE;
    if (scan.gave_up)
        return simulate(prog, text, nmatch, pmatch, eflags, none, 0);
    if (!found)
        return REG_NOMATCH;
    if (prog->backrefs)
        return simulate(prog, text, nmatch, pmatch, eflags, so, eo);
    // The groups: their records, then the kept states of a descent (one
    // per position of the match) and the ends of a sequence's elements
    // (one per node), on the stack when they are few.
    u32 groups = prog->groups + 1, words = 2 * groups + (eo - so + 1) + prog->node_count;
    u32 local[256], *block = local;
    if (nmatch > 1 && words > 256 && (block = static_cast<u32 *>(malloc(words * 4))) == nullptr)
        return REG_ESPACE;
    auto *cap = reinterpret_cast<regmatch_t *>(block);
    scan.cap = cap;
    // A cache that grows under a descent ends the states it keeps: once,
    // the descent begins again.
    for (int tries = 0; tries < 2 && (tries == 0 || scan.stale); tries++) {
        memset(cap, 0xff, groups * sizeof(regmatch_t));
        cap[0] = regmatch_t{static_cast<regoff_t>(so), static_cast<regoff_t>(eo)};
        scan.stale = false;
        if (nmatch > 1)
            scan.place(prog->root, so, eo, 0, reinterpret_cast<DState **>(block + 2 * groups),
                       block + 2 * groups + (eo - so + 1));
    }
    int result = scan.failed ? REG_ESPACE : 0;
    if (result == 0 && (scan.gave_up || scan.stale))
        result = simulate(prog, text, nmatch, pmatch, eflags, so, eo);
    else
        for (size_t i = 0; result == 0 && i < nmatch; i++)
            pmatch[i] = i < groups ? cap[i] : regmatch_t{-1, -1};
    if (block != local)
        free(block);
    return result;
}
