/* The two common kernel-call entries and the result rule.
   A build that stands a fake kernel in for the real one assembles this file
   with KERNEL_TRAP defined as a call to it; nothing else changes. */
#ifndef KERNEL_TRAP
#define KERNEL_TRAP int $0x80
#endif
    .text

/* int syscall_entry(int nr, w1, ..., w6): callable from C++, and exported as
   syscall(). The words beyond those the call takes are read but ignored by
   the kernel; the stack above the caller's arguments is always mapped
   (arguments, environment). */
    .globl syscall_entry
    .type syscall_entry, @function
    .globl syscall
    .type syscall, @function
syscall:
syscall_entry:
    pushl %ebx
    pushl %esi
    pushl %edi
    pushl %ebp
    movl 20(%esp), %eax
    movl 24(%esp), %ebx
    movl 28(%esp), %ecx
    movl 32(%esp), %edx
    movl 36(%esp), %esi
    movl 40(%esp), %edi
    movl 44(%esp), %ebp
    jmp 1f
    .size syscall_entry, . - syscall_entry
    .size syscall, . - syscall

/* long raw_syscall3(int nr, w1, w2, w3), for the library's own calls of
   three words and no more, the streams' reads and writes among them: called
   with its first three arguments in registers (nr in %eax, w1 in %edx, w2
   in %ecx) and w3 on the stack, so that only %ebx needs saving. The
   kernel's result comes back as it is, errno untouched: the caller decides
   what a failure means. */
    .globl raw_syscall3
    .type raw_syscall3, @function
raw_syscall3:
    pushl %ebx
    movl %edx, %ebx
    movl 8(%esp), %edx
    KERNEL_TRAP
    popl %ebx
    ret
    .size raw_syscall3, . - raw_syscall3

/* Entered by a stub with the call number in %eax and the stub's caller's
   arguments untouched on the stack, starting at 4(%esp). */
    .globl syscall_stub_entry
    .type syscall_stub_entry, @function
syscall_stub_entry:
    pushl %ebx
    pushl %esi
    pushl %edi
    pushl %ebp
    movl 20(%esp), %ebx
    movl 24(%esp), %ecx
    movl 28(%esp), %edx
    movl 32(%esp), %esi
    movl 36(%esp), %edi
    movl 40(%esp), %ebp
1:  KERNEL_TRAP
    popl %ebp
    popl %edi
    popl %esi
    popl %ebx
    /* fall through */
    .size syscall_stub_entry, . - syscall_stub_entry

/* The result rule, on %eax, then return to the caller of the stub. The
   kernel's errors are -1..-4096; anything else, even an address above
   0x80000000, is a result. */
    .globl syscall_result
    .type syscall_result, @function
syscall_result:
    cmpl $-4096, %eax
    jae 2f
    ret
2:  negl %eax
    movl %eax, errno
    movl $-1, %eax
    ret
    .size syscall_result, . - syscall_result

/* int socketcall_entry(int number, const unsigned long *args): callable from C++. */
    .globl socketcall_entry
    .type socketcall_entry, @function
socketcall_entry:
    pushl %ebx
    movzbl 8(%esp), %ebx
    movl 12(%esp), %ecx
    jmp 3f
    .size socketcall_entry, . - socketcall_entry

/* Entered by a socket stub with its number in %al: the stub's caller's
   arguments on the stack are the argument array the kernel reads. */
    .globl socketcall_stub_entry
    .type socketcall_stub_entry, @function
socketcall_stub_entry:
    pushl %ebx
    movzbl %al, %ebx
    leal 8(%esp), %ecx
3:  movl $102, %eax
    KERNEL_TRAP
    popl %ebx
    jmp syscall_result
    .size socketcall_stub_entry, . - socketcall_stub_entry

    .section .note.GNU-stack, "", @progbits
