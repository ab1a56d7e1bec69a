// regexec: the search, then the groups' parts of the match.
#include <regex.h>
#include <stdlib.h>
#include <string.h>
#include "regex/internal.h"

extern "C" int regexec(const regex_t *preg, const char *string, size_t nmatch, regmatch_t *pmatch, int eflags)
{
    using namespace rt;
    const auto *prog = static_cast<const Program *>(preg->__re_program);
    if (prog->cflags & REG_NOSUB)
        nmatch = 0;
    // Six lists of states, one word per node, one record per group.
    u32 states = prog->match_state + 1, groups = prog->groups + 1;
    u32 *block = static_cast<u32 *>(malloc((6 * states + prog->node_count + 2 * groups) * 4));
    if (block == nullptr)
        return REG_ESPACE;
    Matcher m{};
    m.prog = prog;
    m.text = reinterpret_cast<const u8 *>(string);
    m.length = static_cast<u32>(strlen(string));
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
    bool found = m.search(0, nmatch == 0 && !prog->backrefs);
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
