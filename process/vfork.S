/* pid_t vfork(void): the child runs on the parent's stack until it calls
   execve or _exit, and its first call would overwrite a return address kept
   there. So the return address leaves the stack for %edx (the kernel keeps
   every register but %eax) and is pushed back by each side on its own. */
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
    popl %edx
    movl $nr_vfork, %eax
    int $0x80
    pushl %edx
    jmp syscall_result
    .size vfork, . - vfork
    .section .note.GNU-stack, "", @progbits
