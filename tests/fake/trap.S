/* fake_trap: stands in for "int $0x80" in the test build's kernel-call entry.
   Same contract: number in %eax, arguments in %ebx, %ecx, %edx, %esi, %edi,
   %ebp, raw result in %eax, every other register kept. */
    .text
    .globl fake_trap
    .type fake_trap, @function
fake_trap:
    pushl %ebp
    pushl %edi
    pushl %esi
    pushl %edx
    pushl %ecx
    pushl %ebx
    pushl %eax
    pushl %esp                  /* the seven words: number, then arguments */
    call fake_kernel            /* nonzero: answered, raw result in word 0 */
    addl $4, %esp
    testl %eax, %eax
    popl %eax
    popl %ebx
    popl %ecx
    popl %edx
    popl %esi
    popl %edi
    popl %ebp
    jnz 1f
    int $0x80
1:  ret
    .size fake_trap, . - fake_trap
    .section .note.GNU-stack, "", @progbits
