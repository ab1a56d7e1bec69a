// regexec: the match found by the deterministic automaton and the groups'
// parts of it; the simulation where the automaton gives up, and the
// back-tracker for back-references.
#include <regex.h>
#include <stdlib.h>
#include <string.h>
#include "regex/internal.h"

namespace rt {
namespace {
// Readies the simulation's six lists of states: the block to free, or null
// when there is no memory for it.
u32 *simulation(Matcher &m, const Program *prog, const u8 *text, int eflags, regmatch_t *cap)
{
    u32 states = prog->match_state + 1;
    u32 *block = static_cast<u32 *>(malloc(6 * states * 4));
    if (block != nullptr) {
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
        memset(m.seen, 0, states * 4);
    }
    return block;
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
    // The groups' records, the ends of a sequence's elements (one per node)
    // and the automaton's states a descent keeps (one per position of the
    // match), on the stack when they are few.
    u32 groups = prog->groups + 1, words = 2 * groups + prog->node_count + (scan.gave_up ? 0 : eo - so + 1);
    u32 local[256], *block = local, *lists = nullptr;
    if (words > 256 && (block = static_cast<u32 *>(malloc(words * 4))) == nullptr)
        return REG_ESPACE;
    auto *cap = reinterpret_cast<regmatch_t *>(block);
    memset(cap, 0xff, groups * sizeof(regmatch_t));
    cap[0] = regmatch_t{static_cast<regoff_t>(so), static_cast<regoff_t>(eo)};
    Matcher m{};
    Descent d{prog, scan.gave_up ? nullptr : &scan, &m, cap, block + 2 * groups,
              reinterpret_cast<DState **>(block + 2 * groups + prog->node_count), nullptr, 0, false};
    int result = 0;
    if (scan.gave_up || prog->backrefs) {
        if ((lists = simulation(m, prog, text, eflags, cap)) == nullptr)
            result = REG_ESPACE;
        else if (scan.gave_up)
            found = m.search(0, any);
        if (lists != nullptr && found && prog->backrefs)
            found = m.backtrack(static_cast<u32>(cap[0].rm_so));
    }
    // A descent loses the automaton's states when its cache is emptied
    // under it: it begins again once, then with the simulation's passes.
    for (int tries = 0; result == 0 && found && nmatch > 1 && !prog->backrefs; tries++) {
        memset(cap + 1, 0xff, (groups - 1) * sizeof(regmatch_t));
        d.lost = scan.stale = false;
        d.place(prog->root, static_cast<u32>(cap[0].rm_so), static_cast<u32>(cap[0].rm_eo), 0);
        if (!d.stopped() || d.scan == nullptr || scan.failed)
            break;
        if (tries > 0) {
            if (lists == nullptr && (lists = simulation(m, prog, text, eflags, cap)) == nullptr)
                result = REG_ESPACE;
            d.scan = nullptr;
        }
    }
    if (scan.failed || m.failed)
        result = REG_ESPACE;
    else if (result == 0 && !found)
        result = REG_NOMATCH;
    for (size_t i = 0; result == 0 && i < nmatch; i++)
        pmatch[i] = i < groups ? cap[i] : regmatch_t{-1, -1};
    free(lists);
    if (block != local)
        free(block);
    return result;
}
