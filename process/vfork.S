/* pid_t vfork(void): the child runs on the parent's stack until it calls
   execve or _exit, and its first call would overwrite a return address kept
   there. So the return address leaves the stack for %edx (the kernel keeps
   every register but %eax) and is pushed back by each side on its own.
   Before the call every stream is written out and what was read ahead goes
   back to a descriptor that can seek, as for fork; while the child runs,
   in_vfork_child tells the streams' hooks that the memory is the parent's.
   The parent, which resumes only when the child has left it, clears it. */
/* The number from the one list of calls. */
#define CALL(name, nr)
#define SOCKET(name, nr)
#define WRAPPED(name, nr) .equ nr_##name, nr
#include "syscalls/calls.def"
#undef CALL
#undef SOCKET

    .text
    .globl vfork
    .type vfork, @function
vfork:
    call streams_before_fork
    movb $1, in_vfork_child
    popl %edx
    movl $nr_vfork, %eax
    int $0x80
    pushl %edx
    testl %eax, %eax
    je 1f
    movb $0, in_vfork_child
1:  jmp syscall_result
    .size vfork, . - vfork
    .section .note.GNU-stack, "", @progbits
