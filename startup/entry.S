/* The process entry point, exit and _exit. */
    .text

/* Entered by the kernel with the initial stack: argc, argv..., 0, envp..., 0,
   auxiliary records. A null frame link and a null return address end any
   stack walk here; %esp is aligned to 16 bytes before the call, since client
   code built for SSE assumes the ABI's alignment. */
    .globl _start
    .type _start, @function
_start:
    xorl %ebp, %ebp
    movl %esp, %eax
    andl $-16, %esp
    pushl %ebp
    pushl %ebp
    pushl %ebp
    pushl %eax
    call runtime_init
    hlt                         /* never reached; faults if it is */
    .size _start, . - _start

/* exit(status): hand over to whatever exit_hook holds. A jump, not a call:
   the hook inherits exit's frame, so it sees the status and the return
   address of exit's caller, and nothing of exit stays on the stack. */
    .globl exit
    .type exit, @function
exit:
    jmp *exit_hook
    .size exit, . - exit

/* _exit(status), and _Exit, its second name: kernel call 1, which ends
   this task. The kernel does not come back; should it, the privileged hlt
   faults rather than run on. */
    .globl _exit
    .type _exit, @function
    .globl _Exit
    .type _Exit, @function
_exit:
_Exit:
    movl 4(%esp), %ebx
    movl $1, %eax
    int $0x80
    hlt
    .size _exit, . - _exit
    .size _Exit, . - _Exit

    .section .note.GNU-stack, "", @progbits
