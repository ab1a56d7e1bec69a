/* setjmp and longjmp. */
#include "signal/jmp_buf.h"
    .text

/* int setjmp(jmp_buf env): stores the preserved registers, the stack pointer
   the caller will have once setjmp has returned, and the return address;
   returns 0. Touches nothing else, the signal mask included. */
/* _setjmp is the same: no setjmp here saves the mask. */
    .globl setjmp, _setjmp
    .type setjmp, @function
    .type _setjmp, @function
setjmp:
_setjmp:
    movl 4(%esp), %eax
    movl %ebx, JB_EBX(%eax)
    leal 4(%esp), %ecx
    movl %ecx, JB_ESP(%eax)
    movl %esi, JB_ESI(%eax)
    movl %edi, JB_EDI(%eax)
    movl %ebp, JB_EBP(%eax)
    movl (%esp), %ecx
    movl %ecx, JB_EIP(%eax)
    xorl %eax, %eax
    ret
    .size setjmp, . - setjmp
    .size _setjmp, . - _setjmp

/* void longjmp(jmp_buf env, int val): setjmp returns again, with val as it
   is (0 included). */
    .globl longjmp, _longjmp
    .type longjmp, @function
    .type _longjmp, @function
longjmp:
_longjmp:
    movl 4(%esp), %edx
    movl 8(%esp), %eax
    movl JB_EBX(%edx), %ebx
    movl JB_ESI(%edx), %esi
    movl JB_EDI(%edx), %edi
    movl JB_EBP(%edx), %ebp
    movl JB_ESP(%edx), %esp
    jmp *JB_EIP(%edx)
    .size longjmp, . - longjmp
    .size _longjmp, . - _longjmp

    .section .note.GNU-stack, "", @progbits
