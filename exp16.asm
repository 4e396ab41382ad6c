0000000000005a91 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold>:
    5a91:	mov    0xe8(%rsp),%rax
    5a99:	mov    %rax,0x53648(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
    5aa0:	mov    0xb8(%rsp),%rax
    5aa8:	mov    %rax,0x53639(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
    5aaf:	mov    0xa0(%rsp),%rax
    5ab7:	mov    %rax,0x5362a(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
    5abe:	call   2e3d0 <_Unwind_Resume>
    5ac3:	mov    0xe8(%rsp),%rax
    5acb:	mov    %rax,0x53616(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
    5ad2:	jmp    5aa0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0xf>
    5ad4:	mov    0x100(%rsp),%rax
    5adc:	mov    %rax,0x53605(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
    5ae3:	jmp    5aaf <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0x1e>
    5ae5:	mov    0x138(%rsp),%rsi
    5aed:	mov    0x130(%rsp),%rdi
    5af5:	call   cd30 <_ZN9monowords7runtime10unmapPagesEPcm>
    5afa:	mov    0x80(%rsp),%rdi
    5b02:	mov    0x88(%rsp),%rsi
    5b0a:	call   cd30 <_ZN9monowords7runtime10unmapPagesEPcm>
    5b0f:	mov    %rbx,%rdi
    5b12:	mov    0x60(%rsp),%rax
    5b17:	mov    %rax,0x535ca(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
    5b1e:	jmp    5aaf <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0x1e>
    5b20:	mov    0x118(%rsp),%rax
    5b28:	mov    %rax,0x535b9(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
    5b2f:	jmp    5aaf <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0x1e>
    5b34:	mov    %rbp,%rdi
    5b37:	call   57f3 <_ZN9monowords7wordset8keepAidsERNS0_7HashSetE>
    5b3c:	jmp    12c12 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xa32>
    5b41:	mov    %rax,%rdi
    5b44:	jmp    5aaf <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0x1e>
    5b49:	mov    %rbp,%rdi
    5b4c:	call   57f3 <_ZN9monowords7wordset8keepAidsERNS0_7HashSetE>
    5b51:	jmp    13bc9 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x19e9>
    5b56:	mov    %rbp,%rdi
    5b59:	call   57f3 <_ZN9monowords7wordset8keepAidsERNS0_7HashSetE>
    5b5e:	jmp    12d9d <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xbbd>
    5b63:	mov    %rbp,%rdi
    5b66:	call   57f3 <_ZN9monowords7wordset8keepAidsERNS0_7HashSetE>
    5b6b:	jmp    126de <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4fe>

00000000000121e0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE>:
   121e0:	push   %r15
   121e2:	mov    %rsi,%r8
   121e5:	push   %r14
   121e7:	push   %r13
   121e9:	push   %r12
   121eb:	push   %rbp
   121ec:	mov    %rdi,%rbp
   121ef:	mov    %rdx,%rdi
   121f2:	push   %rbx
   121f3:	sub    $0x208,%rsp
   121fa:	lea    0xb8(%rsp),%rax
   12202:	lea    0xa0(%rsp),%rcx
   1220a:	mov    %rdx,0x20(%rsp)
   1220f:	mov    %rax,%rsi
   12212:	mov    %rax,0x28(%rsp)
   12217:	movq   %rcx,%xmm0
   1221c:	mov    0x46ec5(%rip),%rax        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   12223:	mov    %rcx,0x30(%rsp)
   12228:	mov    %rax,0xa0(%rsp)
   12230:	lea    0x35339(%rip),%rax        # 47570 <_ZN9monowords7wordset9kInclSiteE>
   12237:	mov    %rax,0xa8(%rsp)
   1223f:	lea    0x3531a(%rip),%rax        # 47560 <_ZN9monowords7wordset18kRawGetKnownHCSiteE>
   12246:	movq   %rax,%xmm1
   1224b:	lea    0x354ee(%rip),%rax        # 47740 <_ZN9monowords7wordset13kIsFilledSiteE>
   12252:	movq   $0x0,0xb0(%rsp)
   1225e:	punpcklqdq %xmm1,%xmm0
   12262:	movq   %rax,%xmm2
   12267:	lea    0x352e2(%rip),%rax        # 47550 <_ZN9monowords7wordset12kNextTrySiteE>
   1226e:	movq   $0x0,0xc8(%rsp)
   1227a:	movups %xmm0,0xb8(%rsp)
   12282:	movq   %rsi,%xmm0
   12287:	movq   %rax,%xmm3
   1228c:	lea    0x352ad(%rip),%rax        # 47540 <_ZN9monowords7wordset15kMustRehashSiteE>
   12293:	punpcklqdq %xmm2,%xmm0
   12297:	movq   %rax,%xmm4
   1229c:	lea    0x3528d(%rip),%rax        # 47530 <_ZN9monowords7wordset14kRawInsertSiteE>
   122a3:	movq   $0x0,0xe0(%rsp)
   122af:	movaps %xmm0,0xd0(%rsp)
   122b7:	movq   %rsi,%xmm0
   122bc:	movq   %rax,%xmm5
   122c1:	lea    0x0(,%rdx,4),%rax
   122c9:	punpcklqdq %xmm3,%xmm0
   122cd:	add    %rax,0x1d0(%rbp)
   122d4:	mov    0x1d0(%rbp),%rax
   122db:	mov    $0x10000,%edx
   122e0:	movups %xmm0,0xe8(%rsp)
   122e8:	movq   %rcx,%xmm0
   122ed:	punpcklqdq %xmm4,%xmm0
   122f1:	cmp    %rdx,%rax
   122f4:	movq   $0x0,0xf8(%rsp)
   12300:	cmovg  %rdx,%rax
   12304:	movaps %xmm0,0x100(%rsp)
   1230c:	movq   %rcx,%xmm0
   12311:	movq   $0x0,0x110(%rsp)
   1231d:	punpcklqdq %xmm5,%xmm0
   12321:	movq   $0x0,0x128(%rsp)
   1232d:	mov    %rax,0x1d0(%rbp)
   12334:	movups %xmm0,0x118(%rsp)
   1233c:	test   %rdi,%rdi
   1233f:	je     12dcb <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xbeb>
   12345:	mov    0x10(%rbp),%rsi
   12349:	test   %rsi,%rsi
   1234c:	je     123b3 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1d3>
   1234e:	mov    $0x20,%r9d
   12354:	movzbl 0x1c8(%rbp),%r10d
   1235c:	cmp    %r9,%rdi
   1235f:	cmovbe %rdi,%r9
   12363:	mov    0x0(%rbp),%rdi
   12367:	sub    $0x1,%rsi
   1236b:	xor    %edx,%edx
   1236d:	nopl   (%rax)
   12370:	mov    %rdx,%rax
   12373:	shl    $0x5,%rax
   12377:	mov    0x10(%r8,%rax,1),%rcx
   1237c:	and    %rsi,%rcx
   1237f:	mov    %rcx,%rax
   12382:	shl    $0x4,%rax
   12386:	prefetcht0 (%rdi,%rax,1)
   1238a:	lea    0x3(%rcx),%rax
   1238e:	and    %rsi,%rax
   12391:	shl    $0x4,%rax
   12395:	prefetcht0 (%rdi,%rax,1)
   12399:	test   %r10b,%r10b
   1239c:	je     123aa <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1ca>
   1239e:	shr    $0x6,%rcx
   123a2:	mov    0x68(%rbp),%rax
   123a6:	prefetcht0 (%rax,%rcx,8)
   123aa:	add    $0x1,%rdx
   123ae:	cmp    %r9,%rdx
   123b1:	jb     12370 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x190>
   123b3:	movq   $0x8,0x10(%rsp)
   123bc:	lea    0x100(%r8),%rax
   123c3:	mov    %rax,0x18(%rsp)
   123c8:	mov    0x20(%rsp),%rax
   123cd:	add    $0x8,%rax
   123d1:	mov    %rax,0x40(%rsp)
   123d6:	mov    0x10(%rsp),%rax
   123db:	mov    0x20(%rsp),%rdi
   123e0:	add    $0x18,%rax
   123e4:	cmp    %rdi,%rax
   123e7:	jb     12a58 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x878>
   123ed:	cmp    %rdi,0x10(%rsp)
   123f2:	jb     12e38 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xc58>
   123f8:	movq   $0x0,0xb0(%rsp)
   12404:	mov    0x30(%rsp),%rax
   12409:	mov    %rax,0x46cd8(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   12410:	mov    0x18(%rsp),%rax
   12415:	cmpq   $0x0,0x10(%rbp)
   1241a:	mov    -0x100(%rax),%rcx
   12421:	mov    -0xf8(%rax),%rdi
   12428:	mov    -0xf0(%rax),%r14
   1242f:	mov    %rcx,(%rsp)
   12433:	mov    %rdi,0x8(%rsp)
   12438:	jne    124ae <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x2ce>
   1243a:	mov    0x46ca7(%rip),%rax        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   12441:	mov    %rbp,%rdi
   12444:	movq   $0xbd,0xb0(%rsp)
   12450:	movq   $0x0,0x140(%rsp)
   1245c:	mov    %rax,0x130(%rsp)
   12464:	lea    0x350b5(%rip),%rax        # 47520 <_ZZN9monowords7wordset12isPowerOfTwoElE12mwFrameSite_>
   1246b:	mov    %rax,0x138(%rsp)
   12473:	lea    0x130(%rsp),%rax
   1247b:	mov    %rax,0x46c66(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   12482:	movq   $0x31,0x140(%rsp)
   1248e:	mov    0x130(%rsp),%rax
   12496:	mov    %rax,0x46c4b(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   1249d:	movq   $0xbe,0xb0(%rsp)
   124a9:	call   16080 <_ZN9monowords7wordset4initERNS0_7HashSetEl.constprop.0>
   124ae:	movq   $0xc0,0xb0(%rsp)
   124ba:	movq   $0x0,0xc8(%rsp)
   124c6:	mov    0x28(%rsp),%rax
   124cb:	mov    %rax,0x46c16(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   124d2:	mov    0x10(%rbp),%rbx
   124d6:	test   %rbx,%rbx
   124d9:	je     13bac <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x19cc>
   124df:	mov    %rbx,%r13
   124e2:	xor    %r12d,%r12d
   124e5:	mov    0x0(%rbp),%r15
   124e9:	movq   $0x6c,0xc8(%rsp)
   124f5:	sub    $0x1,%r13
   124f9:	seto   %r12b
   124fd:	cmpb   $0x0,0x1c8(%rbp)
   12504:	jne    128a8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x6c8>
   1250a:	test   %r12,%r12
   1250d:	jne    13620 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1440>
   12513:	mov    %r14,%r12
   12516:	lea    0xd0(%rsp),%r8
   1251e:	movabs $0xffffffffffff,%r11
   12528:	and    %r13,%r12
   1252b:	lea    0xe8(%rsp),%r9
   12533:	mov    %r12,%rbx
   12536:	jmp    12573 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x393>
   12538:	movq   $0x0,0xf8(%rsp)
   12544:	add    $0x1,%rbx
   12548:	mov    %r9,0x46b99(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   1254f:	movq   $0x20,0xf8(%rsp)
   1255b:	jo     13d5a <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1b7a>
   12561:	mov    0xe8(%rsp),%rax
   12569:	and    %r13,%rbx
   1256c:	mov    %rax,0x46b75(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   12573:	mov    %rbx,%rax
   12576:	shl    $0x4,%rax
   1257a:	add    %r15,%rax
   1257d:	mov    (%rax),%rdx
   12580:	movq   $0x0,0xe0(%rsp)
   1258c:	mov    %r8,0x46b55(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   12593:	movq   $0x4b,0xe0(%rsp)
   1259f:	mov    0xd0(%rsp),%rcx
   125a7:	mov    %rcx,0x46b3a(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   125ae:	test   %rdx,%rdx
   125b1:	je     13000 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xe20>
   125b7:	cmp    (%rax),%r14
   125ba:	jne    12538 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x358>
   125c0:	mov    0x8(%rax),%rdx
   125c4:	mov    %rdx,%rax
   125c7:	and    %r11,%rdx
   125ca:	shr    $0x30,%rax
   125ce:	mov    %rdx,%rdi
   125d1:	and    $0x7fff,%eax
   125d6:	cmp    $0x7fff,%rax
   125dc:	je     13640 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1460>
   125e2:	mov    (%rsp),%rsi
   125e6:	cmp    %rsi,%rax
   125e9:	jne    12538 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x358>
   125ef:	cmp    $0x8,%rsi
   125f3:	ja     12e58 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xc78>
   125f9:	test   %rsi,%rsi
   125fc:	je     126a4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4c4>
   12602:	mov    0x8(%rsp),%rax
   12607:	movzbl (%rdi),%ecx
   1260a:	cmp    %cl,(%rax)
   1260c:	jne    12538 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x358>
   12612:	mov    %rsi,%rcx
   12615:	cmp    $0x1,%rsi
   12619:	je     126a4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4c4>
   1261f:	movzbl 0x1(%rdi),%esi
   12623:	cmp    %sil,0x1(%rax)
   12627:	jne    12538 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x358>
   1262d:	cmp    $0x2,%rcx
   12631:	je     126a4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4c4>
   12633:	movzbl 0x2(%rdi),%esi
   12637:	cmp    %sil,0x2(%rax)
   1263b:	jne    12538 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x358>
   12641:	cmp    $0x3,%rcx
   12645:	je     126a4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4c4>
   12647:	movzbl 0x3(%rdi),%esi
   1264b:	cmp    %sil,0x3(%rax)
   1264f:	jne    12538 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x358>
   12655:	cmp    $0x4,%rcx
   12659:	je     126a4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4c4>
   1265b:	movzbl 0x4(%rdi),%esi
   1265f:	cmp    %sil,0x4(%rax)
   12663:	jne    12538 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x358>
   12669:	cmp    $0x5,%rcx
   1266d:	je     126a4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4c4>
   1266f:	movzbl 0x5(%rdi),%esi
   12673:	cmp    %sil,0x5(%rax)
   12677:	jne    12538 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x358>
   1267d:	cmp    $0x6,%rcx
   12681:	je     126a4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4c4>
   12683:	movzbl 0x6(%rdi),%esi
   12687:	cmp    %sil,0x6(%rax)
   1268b:	jne    12538 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x358>
   12691:	cmp    $0x8,%rcx
   12695:	jne    126a4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4c4>
   12697:	movzbl 0x7(%rax),%eax
   1269b:	cmp    %al,0x7(%rdi)
   1269e:	jne    12538 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x358>
   126a4:	mov    %rbx,%rax
   126a7:	mov    $0x0,%edx
   126ac:	sub    %r12,%rax
   126af:	and    %r13,%rax
   126b2:	sub    $0x7,%rax
   126b6:	cmovs  %rdx,%rax
   126ba:	sub    %rax,0x1d0(%rbp)
   126c1:	mov    0xb8(%rsp),%rax
   126c9:	mov    %rax,0x46a18(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   126d0:	cmpq   $0x0,0x1d0(%rbp)
   126d8:	js     13ddb <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1bfb>
   126de:	test   %rbx,%rbx
   126e1:	jns    12d9d <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xbbd>
   126e7:	mov    0x20(%rbp),%rdx
   126eb:	mov    0x10(%rbp),%rax
   126ef:	lea    0x100(%rsp),%rcx
   126f7:	movq   $0x0,0x110(%rsp)
   12703:	movq   $0xc3,0xb0(%rsp)
   1270f:	mov    %rcx,0x469d2(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   12716:	movq   $0x53,0x110(%rsp)
   12722:	cmp    %rax,%rdx
   12725:	jge    130e8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xf08>
   1272b:	movq   $0x54,0x110(%rsp)
   12737:	imul   $0x2,%rax,%rsi
   1273b:	jo     13d70 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1b90>
   12741:	imul   $0x3,%rdx,%rcx
   12745:	jo     13d75 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1b95>
   1274b:	cmp    %rcx,%rsi
   1274e:	jge    12bf0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xa10>
   12754:	mov    0x100(%rsp),%rax
   1275c:	xor    %ebx,%ebx
   1275e:	movq   $0xc4,0xb0(%rsp)
   1276a:	mov    %rax,0x46977(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   12771:	mov    %rax,0x60(%rsp)
   12776:	lea    0x34d93(%rip),%rax        # 47510 <_ZZN9monowords7wordset7enlargeERNS0_7HashSetEE12mwFrameSite_>
   1277d:	mov    %rax,0x68(%rsp)
   12782:	lea    0x60(%rsp),%rax
   12787:	movq   $0x0,0x70(%rsp)
   12790:	mov    %rax,0x38(%rsp)
   12795:	mov    %rax,0x4694c(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   1279c:	mov    0x10(%rbp),%r12
   127a0:	imul   $0x2,%r12,%r13
   127a4:	seto   %bl
   127a7:	jo     13ba7 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x19c7>
   127ad:	test   %r12,%r12
   127b0:	jle    127f0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x610>
   127b2:	mov    0x0(%rbp),%rcx
   127b6:	xor    %eax,%eax
   127b8:	jmp    127d9 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x5f9>
   127ba:	nopw   0x0(%rax,%rax,1)
   127c0:	add    $0x1,%rax
   127c4:	cmp    $0x100,%rax
   127ca:	jg     13130 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xf50>
   127d0:	cmp    %rax,%r12
   127d3:	jle    13130 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xf50>
   127d9:	mov    %rax,%rdx
   127dc:	shl    $0x4,%rdx
   127e0:	cmpq   $0x0,(%rcx,%rdx,1)
   127e5:	jne    127c0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x5e0>
   127e7:	test   %rax,%rax
   127ea:	jne    13130 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xf50>
   127f0:	movq   $0x0,0x80(%rsp)
   127fc:	movq   $0x0,0x88(%rsp)
   12808:	movq   $0x0,0x90(%rsp)
   12814:	movq   $0x0,0x98(%rsp)
   12820:	movq   $0x7f,0x70(%rsp)
   12829:	imul   $0x10,%r12,%rax
   1282d:	mov    %rax,0x48(%rsp)
   12832:	jo     13d84 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1ba4>
   12838:	imul   $0x10,%r13,%r15
   1283c:	jo     13d89 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1ba9>
   12842:	mov    0x8(%rbp),%rsi
   12846:	cmp    %r15,%rsi
   12849:	jae    13614 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1434>
   1284f:	cmp    $0x1fffff,%rsi
   12856:	ja     13600 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1420>
   1285c:	cmp    $0xffff,%r15
   12863:	jbe    13600 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1420>
   12869:	lea    0x130(%rsp),%r15
   12871:	mov    %r13,%rsi
   12874:	mov    %r15,%rdi
   12877:	call   f1e0 <_ZN9monowords7wordset9SlotArrayC2El>
   1287c:	cmpq   $0x0,0x10(%rbp)
   12881:	jle    132f6 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1116>
   12887:	mov    0x0(%rbp),%rsi
   1288b:	mov    0x48(%rsp),%rdx
   12890:	mov    0x130(%rsp),%rdi
   12898:	call   5290 <memcpy@plt>
   1289d:	jmp    132f6 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1116>
   128a2:	nopw   0x0(%rax,%rax,1)
   128a8:	test   %r12,%r12
   128ab:	jne    13620 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1440>
   128b1:	mov    %r14,%r8
   128b4:	mov    0x68(%rbp),%rax
   128b8:	and    %r13,%r8
   128bb:	mov    %r8,%rdx
   128be:	mov    %r8d,%ecx
   128c1:	shr    $0x6,%rdx
   128c5:	mov    (%rax,%rdx,8),%rax
   128c9:	mov    $0xffffffffffffffff,%rdx
   128d0:	shl    %cl,%rdx
   128d3:	not    %rax
   128d6:	and    %rdx,%rax
   128d9:	je     136b3 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x14d3>
   128df:	tzcnt  %rax,%rax
   128e4:	mov    %r8,%rdx
   128e7:	and    $0xffffffffffffffc0,%rdx
   128eb:	cltq
   128ed:	add    %rdx,%rax
   128f0:	mov    %rax,0x38(%rsp)
   128f5:	sub    $0x1,%rbx
   128f9:	mov    0x38(%rsp),%r10
   128fe:	mov    %r14,%rax
   12901:	mov    $0x8,%r9d
   12907:	movabs $0xffffffffffff,%r11
   12911:	and    %rbx,%rax
   12914:	sub    %rax,%r10
   12917:	mov    0xb8(%rsp),%rax
   1291f:	and    %rbx,%r10
   12922:	cmp    %r9,%r10
   12925:	cmovle %r10,%r9
   12929:	test   %r10,%r10
   1292c:	jg     12940 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x760>
   1292e:	jmp    12df2 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xc12>
   12933:	add    $0x1,%r12
   12937:	cmp    %r12,%r9
   1293a:	jle    12de0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xc00>
   12940:	lea    (%r12,%r8,1),%rbx
   12944:	and    %r13,%rbx
   12947:	mov    %rbx,%rax
   1294a:	shl    $0x4,%rax
   1294e:	add    %r15,%rax
   12951:	cmp    (%rax),%r14
   12954:	jne    12933 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x753>
   12956:	mov    0x8(%rax),%rdx
   1295a:	mov    %rdx,%rax
   1295d:	and    %r11,%rdx
   12960:	shr    $0x30,%rax
   12964:	mov    %rdx,%rdi
   12967:	and    $0x7fff,%eax
   1296c:	cmp    $0x7fff,%rax
   12972:	je     12fb0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xdd0>
   12978:	mov    (%rsp),%rsi
   1297c:	cmp    %rax,%rsi
   1297f:	jne    12933 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x753>
   12981:	cmp    $0x8,%rsi
   12985:	ja     12e00 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xc20>
   1298b:	test   %rsi,%rsi
   1298e:	je     126c1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4e1>
   12994:	mov    0x8(%rsp),%rsi
   12999:	movzbl (%rdi),%ecx
   1299c:	cmp    %cl,(%rsi)
   1299e:	jne    12933 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x753>
   129a0:	cmpq   $0x1,(%rsp)
   129a5:	je     126c1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4e1>
   129ab:	movzbl 0x1(%rdi),%ecx
   129af:	cmp    %cl,0x1(%rsi)
   129b2:	jne    12933 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x753>
   129b8:	cmpq   $0x2,(%rsp)
   129bd:	je     126c1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4e1>
   129c3:	movzbl 0x2(%rdi),%ecx
   129c7:	cmp    %cl,0x2(%rsi)
   129ca:	jne    12933 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x753>
   129d0:	cmpq   $0x3,(%rsp)
   129d5:	je     126c1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4e1>
   129db:	movzbl 0x3(%rdi),%ecx
   129df:	cmp    %cl,0x3(%rsi)
   129e2:	jne    12933 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x753>
   129e8:	cmp    $0x4,%rax
   129ec:	je     126c1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4e1>
   129f2:	mov    %rsi,%rcx
   129f5:	movzbl 0x4(%rdi),%esi
   129f9:	cmp    %sil,0x4(%rcx)
   129fd:	jne    12933 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x753>
   12a03:	cmp    $0x5,%rax
   12a07:	je     126c1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4e1>
   12a0d:	movzbl 0x5(%rdi),%esi
   12a11:	cmp    %sil,0x5(%rcx)
   12a15:	jne    12933 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x753>
   12a1b:	cmp    $0x6,%rax
   12a1f:	je     126c1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4e1>
   12a25:	mov    %rcx,%rsi
   12a28:	movzbl 0x6(%rdi),%ecx
   12a2c:	cmp    %cl,0x6(%rsi)
   12a2f:	jne    12933 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x753>
   12a35:	cmp    $0x8,%rax
   12a39:	jne    126c1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4e1>
   12a3f:	movzbl 0x7(%rsi),%eax
   12a43:	cmp    %al,0x7(%rdi)
   12a46:	je     126c1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4e1>
   12a4c:	jmp    12933 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x753>
   12a51:	nopl   0x0(%rax)
   12a58:	mov    0x10(%rbp),%rax
   12a5c:	test   %rax,%rax
   12a5f:	je     123f8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x218>
   12a65:	mov    0x18(%rsp),%rdi
   12a6a:	sub    $0x1,%rax
   12a6e:	mov    0x0(%rbp),%rcx
   12a72:	mov    0x310(%rdi),%rsi
   12a79:	and    %rax,%rsi
   12a7c:	mov    %rsi,%rdx
   12a7f:	shl    $0x4,%rdx
   12a83:	prefetcht0 (%rcx,%rdx,1)
   12a87:	lea    0x3(%rsi),%rdx
   12a8b:	and    %rax,%rdx
   12a8e:	shl    $0x4,%rdx
   12a92:	prefetcht0 (%rcx,%rdx,1)
   12a96:	cmpb   $0x0,0x1c8(%rbp)
   12a9d:	je     12aab <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x8cb>
   12a9f:	shr    $0x6,%rsi
   12aa3:	mov    0x68(%rbp),%rdx
   12aa7:	prefetcht0 (%rdx,%rsi,8)
   12aab:	mov    0x18(%rsp),%rdi
   12ab0:	mov    0x10(%rdi),%r8
   12ab4:	mov    %r8,%rdi
   12ab7:	and    %rax,%rdi
   12aba:	mov    %rdi,%rdx
   12abd:	shl    $0x4,%rdx
   12ac1:	mov    (%rcx,%rdx,1),%r10
   12ac5:	lea    0x1(%rdi),%rdx
   12ac9:	and    %rax,%rdx
   12acc:	shl    $0x4,%rdx
   12ad0:	mov    (%rcx,%rdx,1),%r9
   12ad4:	lea    0x2(%rdi),%rdx
   12ad8:	and    %rax,%rdx
   12adb:	shl    $0x4,%rdx
   12adf:	mov    (%rcx,%rdx,1),%r11
   12ae3:	xor    %edx,%edx
   12ae5:	cmp    %r11,%r8
   12ae8:	sete   %dl
   12aeb:	xor    %esi,%esi
   12aed:	shl    $0x2,%edx
   12af0:	cmp    %r8,%r9
   12af3:	sete   %sil
   12af7:	add    %esi,%esi
   12af9:	or     %esi,%edx
   12afb:	xor    %esi,%esi
   12afd:	cmp    %r8,%r10
   12b00:	sete   %sil
   12b04:	or     %esi,%edx
   12b06:	lea    0x3(%rdi),%rsi
   12b0a:	and    %rax,%rsi
   12b0d:	shl    $0x4,%rsi
   12b11:	mov    (%rcx,%rsi,1),%rbx
   12b15:	xor    %esi,%esi
   12b17:	cmp    %rbx,%r8
   12b1a:	sete   %sil
   12b1e:	shl    $0x3,%esi
   12b21:	or     %edx,%esi
   12b23:	je     12ef8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xd18>
   12b29:	xor    %edx,%edx
   12b2b:	tzcnt  %esi,%edx
   12b2f:	movslq %edx,%rdx
   12b32:	add    %rdi,%rdx
   12b35:	and    %rdx,%rax
   12b38:	movabs $0xffffffffffff,%rdx
   12b42:	shl    $0x4,%rax
   12b46:	mov    0x8(%rcx,%rax,1),%rax
   12b4b:	and    %rax,%rdx
   12b4e:	shr    $0x30,%rax
   12b52:	and    $0x7fff,%eax
   12b57:	cmp    $0x7fff,%rax
   12b5d:	je     130e0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xf00>
   12b63:	test   %rax,%rax
   12b66:	je     130e0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xf00>
   12b6c:	lea    -0x1(%rdx,%rax,1),%rax
   12b71:	prefetcht0 (%rdx)
   12b74:	xor    %rax,%rdx
   12b77:	cmp    $0x3f,%rdx
   12b7b:	jbe    12b80 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x9a0>
   12b7d:	prefetcht0 (%rax)
   12b80:	cmp    $0xf,%esi
   12b83:	jne    123f8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x218>
   12b89:	cmpb   $0x0,0x1c8(%rbp)
   12b90:	je     123f8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x218>
   12b96:	mov    0x18(%rsp),%rax
   12b9b:	cmpb   $0x0,0x1b8(%rbp)
   12ba2:	mov    (%rax),%rdx
   12ba5:	mov    0x8(%rax),%rax
   12ba9:	jne    123f8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x218>
   12baf:	mov    %rdx,%rsi
   12bb2:	lea    0x120(%rbp),%rdi
   12bb9:	mov    %rax,%rdx
   12bbc:	call   b3b0 <_ZNK9monowords7wordset6RunKey7ofBytesESt17basic_string_viewIcSt11char_traitsIcEE>
   12bc1:	cmpq   $0x0,0x198(%rbp)
   12bc9:	je     123f8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x218>
   12bcf:	mov    0x188(%rbp),%ecx
   12bd5:	mov    0x170(%rbp),%rdx
   12bdc:	shr    %cl,%rax
   12bdf:	prefetcht0 (%rdx,%rax,8)
   12be3:	jmp    123f8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x218>
   12be8:	nopl   0x0(%rax,%rax,1)
   12bf0:	sub    %rdx,%rax
   12bf3:	jo     13d6b <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1b8b>
   12bf9:	cmp    $0x3,%rax
   12bfd:	jle    12754 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x574>
   12c03:	mov    0x100(%rsp),%rax
   12c0b:	mov    %rax,0x464d6(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   12c12:	mov    0x18(%rsp),%rax
   12c17:	lea    0x28(%rbp),%rdi
   12c1b:	movq   $0xc9,0xb0(%rsp)
   12c27:	cmpb   $0x0,-0xe8(%rax)
   12c2e:	je     13628 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1448>
   12c34:	cmpq   $0x7ffe,(%rsp)
   12c3c:	ja     13628 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1448>
   12c42:	mov    0x8(%rsp),%rdi
   12c47:	mov    %rdi,%rax
   12c4a:	shr    $0x30,%rax
   12c4e:	jne    13ab1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x18d1>
   12c54:	mov    (%rsp),%rax
   12c58:	shl    $0x30,%rax
   12c5c:	or     %rdi,%rax
   12c5f:	mov    0x18(%rsp),%rdi
   12c64:	not    %rbx
   12c67:	movq   $0xca,0xb0(%rsp)
   12c73:	movzbl -0xe7(%rdi),%r12d
   12c7b:	movq   $0x0,0x128(%rsp)
   12c87:	shl    $0x3f,%r12
   12c8b:	or     %rax,%r12
   12c8e:	lea    0x118(%rsp),%rax
   12c96:	mov    %rax,0x4644b(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   12c9d:	mov    0x10(%rbp),%rax
   12ca1:	test   %rax,%rax
   12ca4:	jne    12d1e <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xb3e>
   12ca6:	mov    0x4643b(%rip),%rax        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   12cad:	mov    %rbp,%rdi
   12cb0:	movq   $0x90,0x128(%rsp)
   12cbc:	movq   $0x0,0x140(%rsp)
   12cc8:	mov    %rax,0x130(%rsp)
   12cd0:	lea    0x34849(%rip),%rax        # 47520 <_ZZN9monowords7wordset12isPowerOfTwoElE12mwFrameSite_>
   12cd7:	mov    %rax,0x138(%rsp)
   12cdf:	lea    0x130(%rsp),%rax
   12ce7:	mov    %rax,0x463fa(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   12cee:	movq   $0x31,0x140(%rsp)
   12cfa:	mov    0x130(%rsp),%rax
   12d02:	mov    %rax,0x463df(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   12d09:	movq   $0x91,0x128(%rsp)
   12d15:	call   16080 <_ZN9monowords7wordset4initERNS0_7HashSetEl.constprop.0>
   12d1a:	mov    0x10(%rbp),%rax
   12d1e:	movq   $0x94,0x128(%rsp)
   12d2a:	test   %rbx,%rbx
   12d2d:	js     13af8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1918>
   12d33:	cmp    %rax,%rbx
   12d36:	jge    13af8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1918>
   12d3c:	mov    %rbx,%rdx
   12d3f:	shl    $0x4,%rdx
   12d43:	add    0x0(%rbp),%rdx
   12d47:	cmpb   $0x0,0x1c8(%rbp)
   12d4e:	mov    %r14,(%rdx)
   12d51:	mov    %r12,0x8(%rdx)
   12d55:	movq   $0x99,0x128(%rsp)
   12d61:	jne    13718 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1538>
   12d67:	test   %r12,%r12
   12d6a:	js     136f7 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1517>
   12d70:	mov    0x118(%rsp),%rax
   12d78:	movq   $0xcc,0xb0(%rsp)
   12d84:	mov    %rax,0x4635d(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   12d8b:	mov    0x20(%rbp),%rax
   12d8f:	add    $0x1,%rax
   12d93:	jo     13d7f <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1b9f>
   12d99:	mov    %rax,0x20(%rbp)
   12d9d:	mov    0xa0(%rsp),%rax
   12da5:	mov    %rax,0x4633c(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   12dac:	addq   $0x1,0x10(%rsp)
   12db2:	mov    0x40(%rsp),%rdi
   12db7:	mov    0x10(%rsp),%rax
   12dbc:	addq   $0x20,0x18(%rsp)
   12dc2:	cmp    %rdi,%rax
   12dc5:	jne    123d6 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1f6>
   12dcb:	add    $0x208,%rsp
   12dd2:	pop    %rbx
   12dd3:	pop    %rbp
   12dd4:	pop    %r12
   12dd6:	pop    %r13
   12dd8:	pop    %r14
   12dda:	pop    %r15
   12ddc:	ret
   12ddd:	nopl   (%rax)
   12de0:	mov    0xb8(%rsp),%rax
   12de8:	cmp    $0x8,%r10
   12dec:	jg     13028 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xe48>
   12df2:	mov    0x38(%rsp),%rbx
   12df7:	not    %rbx
   12dfa:	jmp    126c9 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4e9>
   12dff:	nop
   12e00:	cmp    $0x10,%rsi
   12e04:	ja     12eb0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xcd0>
   12e0a:	mov    0x8(%rsp),%rcx
   12e0f:	mov    -0x8(%rdi,%rsi,1),%rax
   12e14:	mov    (%rdi),%rdx
   12e17:	xor    -0x8(%rcx,%rsi,1),%rax
   12e1c:	xor    (%rcx),%rdx
   12e1f:	or     %rdx,%rax
   12e22:	sete   %al
   12e25:	test   %al,%al
   12e27:	je     12933 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x753>
   12e2d:	jmp    126c1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4e1>
   12e32:	nopw   0x0(%rax,%rax,1)
   12e38:	mov    0x10(%rbp),%rax
   12e3c:	test   %rax,%rax
   12e3f:	je     123f8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x218>
   12e45:	mov    0x0(%rbp),%rcx
   12e49:	sub    $0x1,%rax
   12e4d:	jmp    12aab <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x8cb>
   12e52:	nopw   0x0(%rax,%rax,1)
   12e58:	cmp    $0x10,%rsi
   12e5c:	jbe    13078 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xe98>
   12e62:	mov    %rsi,%rcx
   12e65:	cmp    $0x20,%rsi
   12e69:	ja     1367e <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x149e>
   12e6f:	mov    0x8(%rsp),%rsi
   12e74:	mov    (%rdi),%rax
   12e77:	mov    0x8(%rdi),%rdx
   12e7b:	xor    (%rsi),%rax
   12e7e:	xor    0x8(%rsi),%rdx
   12e82:	or     %rdx,%rax
   12e85:	mov    -0x10(%rdi,%rcx,1),%rdx
   12e8a:	xor    -0x10(%rsi,%rcx,1),%rdx
   12e8f:	or     %rdx,%rax
   12e92:	mov    -0x8(%rdi,%rcx,1),%rdx
   12e97:	xor    -0x8(%rsi,%rcx,1),%rdx
   12e9c:	or     %rdx,%rax
   12e9f:	sete   %al
   12ea2:	test   %al,%al
   12ea4:	je     12538 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x358>
   12eaa:	jmp    126a4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4c4>
   12eaf:	nop
   12eb0:	mov    %rsi,%rcx
   12eb3:	cmp    $0x20,%rsi
   12eb7:	ja     130a0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xec0>
   12ebd:	mov    0x8(%rsp),%rsi
   12ec2:	mov    (%rdi),%rax
   12ec5:	mov    0x8(%rdi),%rdx
   12ec9:	xor    (%rsi),%rax
   12ecc:	xor    0x8(%rsi),%rdx
   12ed0:	or     %rdx,%rax
   12ed3:	mov    -0x10(%rdi,%rcx,1),%rdx
   12ed8:	xor    -0x10(%rsi,%rcx,1),%rdx
   12edd:	or     %rdx,%rax
   12ee0:	mov    -0x8(%rdi,%rcx,1),%rdx
   12ee5:	xor    -0x8(%rsi,%rcx,1),%rdx
   12eea:	or     %rdx,%rax
   12eed:	sete   %al
   12ef0:	jmp    12e25 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xc45>
   12ef5:	nopl   (%rax)
   12ef8:	xor    %edx,%edx
   12efa:	test   %rbx,%rbx
   12efd:	setne  %dl
   12f00:	xor    %esi,%esi
   12f02:	shl    $0x3,%edx
   12f05:	test   %r11,%r11
   12f08:	setne  %sil
   12f0c:	shl    $0x2,%esi
   12f0f:	or     %esi,%edx
   12f11:	xor    %esi,%esi
   12f13:	test   %r10,%r10
   12f16:	setne  %sil
   12f1a:	or     %esi,%edx
   12f1c:	xor    %esi,%esi
   12f1e:	test   %r9,%r9
   12f21:	setne  %sil
   12f25:	add    %esi,%esi
   12f27:	or     %esi,%edx
   12f29:	cmp    $0xf,%edx
   12f2c:	jne    123f8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x218>
   12f32:	lea    0x7(%rdi),%rdx
   12f36:	and    %rax,%rdx
   12f39:	shl    $0x4,%rdx
   12f3d:	prefetcht0 (%rcx,%rdx,1)
   12f41:	add    $0xb,%rdi
   12f45:	and    %rdi,%rax
   12f48:	shl    $0x4,%rax
   12f4c:	prefetcht0 (%rcx,%rax,1)
   12f50:	cmpb   $0x0,0x1c8(%rbp)
   12f57:	je     123f8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x218>
   12f5d:	cmpq   $0x0,0x168(%rbp)
   12f65:	je     123f8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x218>
   12f6b:	mov    0x120(%rbp),%rax
   12f72:	xor    %r8,%rax
   12f75:	mulq   0x128(%rbp)
   12f7c:	mov    %rax,%rcx
   12f7f:	mov    0x130(%rbp),%rax
   12f86:	xor    %rcx,%rax
   12f89:	mov    0x158(%rbp),%ecx
   12f8f:	xor    %rdx,%rax
   12f92:	mulq   0x138(%rbp)
   12f99:	xor    %rdx,%rax
   12f9c:	mov    0x140(%rbp),%rdx
   12fa3:	shr    %cl,%rax
   12fa6:	prefetcht0 (%rdx,%rax,8)
   12faa:	jmp    123f8 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x218>
   12faf:	nop
   12fb0:	movzbl (%rdx),%ecx
   12fb3:	mov    $0x1,%esi
   12fb8:	mov    %rcx,%rax
   12fbb:	and    $0x7f,%eax
   12fbe:	test   %cl,%cl
   12fc0:	jns    12ff2 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xe12>
   12fc2:	mov    %r14,0x48(%rsp)
   12fc7:	xor    %ecx,%ecx
   12fc9:	nopl   0x0(%rax)
   12fd0:	movzbl (%rsi,%rdx,1),%r14d
   12fd5:	add    $0x7,%ecx
   12fd8:	add    $0x1,%rsi
   12fdc:	mov    %r14,%rdi
   12fdf:	and    $0x7f,%edi
   12fe2:	shl    %cl,%rdi
   12fe5:	or     %rdi,%rax
   12fe8:	test   %r14b,%r14b
   12feb:	js     12fd0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xdf0>
   12fed:	mov    0x48(%rsp),%r14
   12ff2:	lea    (%rdx,%rsi,1),%rdi
   12ff6:	jmp    12978 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x798>
   12ffb:	nopl   0x0(%rax,%rax,1)
   13000:	mov    %rbx,%rax
   13003:	mov    $0x0,%edx
   13008:	not    %rbx
   1300b:	sub    %r12,%rax
   1300e:	and    %r13,%rax
   13011:	sub    $0x7,%rax
   13015:	cmovs  %rdx,%rax
   13019:	sub    %rax,0x1d0(%rbp)
   13020:	jmp    126c1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x4e1>
   13025:	nopl   (%rax)
   13028:	mov    (%rsp),%rdx
   1302c:	mov    0x8(%rsp),%rcx
   13031:	mov    %r14,%r8
   13034:	mov    %rbp,%rsi
   13037:	lea    0x120(%rbp),%rdi
   1303e:	call   f380 <_ZNK9monowords7wordset8FarWords4findERKNS0_9SlotArrayESt17basic_string_viewIcSt11char_traitsIcEEl>
   13043:	mov    %rax,%rdx
   13046:	mov    0xb8(%rsp),%rax
   1304e:	test   %rdx,%rdx
   13051:	js     12df2 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xc12>
   13057:	mov    %rax,0x4608a(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   1305e:	cmpq   $0x0,0x1d0(%rbp)
   13066:	jns    12d9d <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xbbd>
   1306c:	jmp    5b56 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0xc5>
   13071:	nopl   0x0(%rax)
   13078:	mov    0x8(%rsp),%rcx
   1307d:	mov    -0x8(%rdi,%rsi,1),%rax
   13082:	mov    (%rdi),%rdx
   13085:	xor    -0x8(%rcx,%rsi,1),%rax
   1308a:	xor    (%rcx),%rdx
   1308d:	or     %rdx,%rax
   13090:	sete   %al
   13093:	jmp    12ea2 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xcc2>
   13098:	nopl   0x0(%rax,%rax,1)
   130a0:	mov    %rsi,%rdx
   130a3:	mov    0x8(%rsp),%rsi
   130a8:	mov    %r8,0x58(%rsp)
   130ad:	mov    %r10,0x50(%rsp)
   130b2:	mov    %r9,0x48(%rsp)
   130b7:	call   5220 <memcmp@plt>
   130bc:	mov    0x48(%rsp),%r9
   130c1:	mov    0x50(%rsp),%r10
   130c6:	movabs $0xffffffffffff,%r11
   130d0:	test   %eax,%eax
   130d2:	mov    0x58(%rsp),%r8
   130d7:	sete   %al
   130da:	jmp    12e25 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xc45>
   130df:	nop
   130e0:	prefetcht0 (%rdx)
   130e3:	jmp    12b80 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x9a0>
   130e8:	lea    0x1dfda(%rip),%rax        # 310c9 <_IO_stdin_used+0xc9>
   130ef:	xor    %ecx,%ecx
   130f1:	lea    0x130(%rsp),%rdi
   130f9:	mov    $0x10,%esi
   130fe:	mov    %rax,0x130(%rsp)
   13106:	mov    0x26feb(%rip),%rax        # 3a0f8 <_ZN9monowords7runtime12_GLOBAL__N_1L22kBlockedWhileReportingE+0x198>
   1310d:	lea    0x27301(%rip),%r8        # 3a415 <_ZTSSt9type_info+0x2d>
   13114:	lea    0x1df9d(%rip),%rdx        # 310b8 <_IO_stdin_used+0xb8>
   1311b:	mov    %rax,0x138(%rsp)
   13123:	call   15f60 <_ZN9monowords7runtime13failAssertionERKNS0_14SourcePositionESt17basic_string_viewIcSt11char_traitsIcEES7_.constprop.0>
   13128:	nopl   0x0(%rax,%rax,1)
   13130:	lea    -0x1(%r12),%rdx
   13135:	mov    $0x100,%esi
   1313a:	mov    %rax,%rbx
   1313d:	cmp    %rsi,%rdx
   13140:	cmovle %rdx,%rsi
   13144:	cmp    %rsi,%rax
   13147:	jle    13166 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xf86>
   13149:	jmp    13174 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xf94>
   1314b:	nopl   0x0(%rax,%rax,1)
   13150:	add    $0x1,%rbx
   13154:	sub    $0x1,%rdx
   13158:	cmp    $0x100,%rbx
   1315f:	jg     13174 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xf94>
   13161:	cmp    %rdx,%rax
   13164:	jg     13174 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xf94>
   13166:	mov    %rdx,%rsi
   13169:	shl    $0x4,%rsi
   1316d:	cmpq   $0x0,(%rcx,%rsi,1)
   13172:	jne    13150 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xf70>
   13174:	movq   $0x0,0x80(%rsp)
   13180:	movq   $0x0,0x88(%rsp)
   1318c:	movq   $0x0,0x90(%rsp)
   13198:	movq   $0x0,0x98(%rsp)
   131a4:	cmp    $0x101,%rbx
   131ab:	jne    12820 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x640>
   131b1:	lea    0x130(%rsp),%r15
   131b9:	mov    %r13,%rsi
   131bc:	movq   $0x81,0x70(%rsp)
   131c5:	mov    %r15,%rdi
   131c8:	call   f1e0 <_ZN9monowords7wordset9SlotArrayC2El>
   131cd:	mov    0x130(%rsp),%r8
   131d5:	mov    0x138(%rsp),%rcx
   131dd:	movq   $0x0,0x130(%rsp)
   131e9:	mov    0x140(%rsp),%rdx
   131f1:	mov    0x148(%rsp),%rax
   131f9:	movq   $0x0,0x138(%rsp)
   13205:	mov    0x80(%rsp),%rdi
   1320d:	mov    0x88(%rsp),%rsi
   13215:	movq   $0x0,0x140(%rsp)
   13221:	movq   $0x0,0x148(%rsp)
   1322d:	mov    %r8,0x80(%rsp)
   13235:	mov    %rcx,0x88(%rsp)
   1323d:	mov    %rdx,0x90(%rsp)
   13245:	mov    %rax,0x98(%rsp)
   1324d:	test   %rdi,%rdi
   13250:	je     1325b <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x107b>
   13252:	test   %rsi,%rsi
   13255:	jne    1379c <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x15bc>
   1325b:	xor    %edi,%edi
   1325d:	xor    %esi,%esi
   1325f:	call   cd30 <_ZN9monowords7runtime10unmapPagesEPcm>
   13264:	mov    0x80(%rsp),%rax
   1326c:	xor    %esi,%esi
   1326e:	xor    %edi,%edi
   13270:	movq   $0x0,0x80(%rsp)
   1327c:	mov    %rax,0x130(%rsp)
   13284:	mov    0x88(%rsp),%rax
   1328c:	movq   $0x0,0x88(%rsp)
   13298:	mov    %rax,0x138(%rsp)
   132a0:	mov    0x90(%rsp),%rax
   132a8:	mov    %rax,0x140(%rsp)
   132b0:	mov    0x98(%rsp),%rax
   132b8:	mov    %rax,0x148(%rsp)
   132c0:	call   cd30 <_ZN9monowords7runtime10unmapPagesEPcm>
   132c5:	xor    %esi,%esi
   132c7:	xor    %edi,%edi
   132c9:	movq   $0x0,0x90(%rsp)
   132d5:	movq   $0x0,0x98(%rsp)
   132e1:	call   cd30 <_ZN9monowords7runtime10unmapPagesEPcm>
   132e6:	lea    0x80(%rsp),%rdi
   132ee:	mov    %rbp,%rsi
   132f1:	call   15d90 <_ZN9monowords7runtime5OwnedINS_7wordset9SlotArray5ArrayENS0_14ReleaseNothingEEaSEOS6_.isra.0>
   132f6:	mov    %r15,%rsi
   132f9:	mov    %rbp,%rdi
   132fc:	call   15d90 <_ZN9monowords7runtime5OwnedINS_7wordset9SlotArray5ArrayENS0_14ReleaseNothingEEaSEOS6_.isra.0>
   13301:	mov    0x138(%rsp),%rsi
   13309:	mov    0x130(%rsp),%rdi
   13311:	call   cd30 <_ZN9monowords7runtime10unmapPagesEPcm>
   13316:	mov    %r13,%rax
   13319:	lea    0x7e(%r13),%rdx
   1331d:	add    $0x3f,%rax
   13321:	cmovns %rax,%rdx
   13325:	xor    %eax,%eax
   13327:	sar    $0x6,%rdx
   1332b:	shl    $0x3,%rdx
   1332f:	mov    %rdx,%r15
   13332:	jne    13aa0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x18c0>
   13338:	mov    0x1d8(%rbp),%rdi
   1333f:	mov    0x1e0(%rbp),%rsi
   13346:	mov    %rax,0x1d8(%rbp)
   1334d:	mov    %r15,0x1e0(%rbp)
   13354:	lea    0x130(%rsp),%r15
   1335c:	call   cd30 <_ZN9monowords7runtime10unmapPagesEPcm>
   13361:	mov    %r13,0x1e8(%rbp)
   13368:	mov    %r13,%rsi
   1336b:	mov    %r15,%rdi
   1336e:	call   ef20 <_ZN9monowords7wordset11FilledSlotsC1El>
   13373:	cmpb   $0x0,0x1c8(%rbp)
   1337a:	jne    1394a <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x176a>
   13380:	cmp    $0x101,%rbx
   13387:	jne    13778 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1598>
   1338d:	movq   $0x8d,0x70(%rsp)
   13396:	mov    0x38(%rsp),%rdi
   1339b:	mov    %r15,%r8
   1339e:	mov    %r12,%rcx
   133a1:	mov    %rbp,%rsi
   133a4:	lea    0x80(%rsp),%rdx
   133ac:	call   17940 <_ZN9monowords7wordset12_GLOBAL__N_110placeAgainILb0ELb0EEEvRNS_7runtime10FrameScopeERNS0_7HashSetERNS0_9SlotArrayElRNS0_11FilledSlotsE.constprop.0>
   133b1:	cmpb   $0x0,0x1c8(%rbp)
   133b8:	jne    13999 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x17b9>
   133be:	mov    0x138(%rsp),%rsi
   133c6:	mov    0x130(%rsp),%rdi
   133ce:	call   cd30 <_ZN9monowords7runtime10unmapPagesEPcm>
   133d3:	mov    0x88(%rsp),%rsi
   133db:	mov    0x80(%rsp),%rdi
   133e3:	call   cd30 <_ZN9monowords7runtime10unmapPagesEPcm>
   133e8:	mov    0x60(%rsp),%rax
   133ed:	movq   $0xc6,0xb0(%rsp)
   133f9:	mov    %rax,0x45ce8(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   13400:	movq   $0x0,0xc8(%rsp)
   1340c:	mov    0x28(%rsp),%rax
   13411:	mov    %rax,0x45cd0(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   13418:	mov    0x10(%rbp),%rbx
   1341c:	test   %rbx,%rbx
   1341f:	je     13d5f <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1b7f>
   13425:	mov    %rbx,%r9
   13428:	xor    %r12d,%r12d
   1342b:	mov    0x0(%rbp),%r10
   1342f:	movq   $0x6c,0xc8(%rsp)
   1343b:	sub    $0x1,%r9
   1343f:	seto   %r12b
   13443:	cmpb   $0x0,0x1c8(%rbp)
   1344a:	mov    %r12,%rax
   1344d:	je     137b6 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x15d6>
   13453:	test   %r12,%r12
   13456:	jne    13bd5 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x19f5>
   1345c:	mov    %r14,%r13
   1345f:	mov    0x68(%rbp),%rax
   13463:	and    %r9,%r13
   13466:	mov    %r13,%rdx
   13469:	mov    %r13d,%ecx
   1346c:	shr    $0x6,%rdx
   13470:	mov    (%rax,%rdx,8),%rax
   13474:	mov    $0xffffffffffffffff,%rdx
   1347b:	shl    %cl,%rdx
   1347e:	not    %rax
   13481:	and    %rdx,%rax
   13484:	je     13d0b <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1b2b>
   1348a:	tzcnt  %rax,%rax
   1348f:	mov    %r13,%rdx
   13492:	and    $0xffffffffffffffc0,%rdx
   13496:	cltq
   13498:	add    %rdx,%rax
   1349b:	mov    %rax,0x38(%rsp)
   134a0:	sub    $0x1,%rbx
   134a4:	mov    %r14,%rdx
   134a7:	mov    $0x8,%r15d
   134ad:	movabs $0xffffffffffff,%r11
   134b7:	and    %rbx,%rdx
   134ba:	sub    %rdx,%rax
   134bd:	and    %rbx,%rax
   134c0:	cmp    %r15,%rax
   134c3:	mov    %rax,%r8
   134c6:	cmovle %rax,%r15
   134ca:	test   %rax,%rax
   134cd:	jg     134e1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1301>
   134cf:	jmp    13908 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1728>
   134d4:	add    $0x1,%r12
   134d8:	cmp    %r15,%r12
   134db:	jge    138fe <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x171e>
   134e1:	lea    (%r12,%r13,1),%rbx
   134e5:	and    %r9,%rbx
   134e8:	mov    %rbx,%rax
   134eb:	shl    $0x4,%rax
   134ef:	add    %r10,%rax
   134f2:	cmp    (%rax),%r14
   134f5:	jne    134d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x12f4>
   134f7:	mov    0x8(%rax),%rdx
   134fb:	mov    %rdx,%rax
   134fe:	and    %r11,%rdx
   13501:	shr    $0x30,%rax
   13505:	mov    %rdx,%rdi
   13508:	and    $0x7fff,%eax
   1350d:	cmp    $0x7fff,%rax
   13513:	je     13b35 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1955>
   13519:	mov    (%rsp),%rsi
   1351d:	cmp    %rsi,%rax
   13520:	jne    134d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x12f4>
   13522:	mov    %rsi,%rax
   13525:	cmp    $0x8,%rsi
   13529:	ja     13915 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1735>
   1352f:	test   %rsi,%rsi
   13532:	je     135d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x13f4>
   13538:	mov    0x8(%rsp),%rcx
   1353d:	movzbl (%rdi),%esi
   13540:	cmp    %sil,(%rcx)
   13543:	jne    134d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x12f4>
   13545:	cmp    $0x1,%rax
   13549:	je     135d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x13f4>
   1354f:	movzbl 0x1(%rcx),%esi
   13553:	cmp    %sil,0x1(%rdi)
   13557:	jne    134d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x12f4>
   1355d:	cmp    $0x2,%rax
   13561:	je     135d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x13f4>
   13563:	movzbl 0x2(%rcx),%esi
   13567:	cmp    %sil,0x2(%rdi)
   1356b:	jne    134d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x12f4>
   13571:	cmp    $0x3,%rax
   13575:	je     135d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x13f4>
   13577:	movzbl 0x3(%rdi),%esi
   1357b:	cmp    %sil,0x3(%rcx)
   1357f:	jne    134d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x12f4>
   13585:	cmp    $0x4,%rax
   13589:	je     135d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x13f4>
   1358b:	movzbl 0x4(%rdi),%esi
   1358f:	cmp    %sil,0x4(%rcx)
   13593:	jne    134d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x12f4>
   13599:	cmp    $0x5,%rax
   1359d:	je     135d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x13f4>
   1359f:	movzbl 0x5(%rdi),%esi
   135a3:	cmp    %sil,0x5(%rcx)
   135a7:	jne    134d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x12f4>
   135ad:	cmp    $0x6,%rax
   135b1:	je     135d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x13f4>
   135b3:	movzbl 0x6(%rdi),%esi
   135b7:	cmp    %sil,0x6(%rcx)
   135bb:	jne    134d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x12f4>
   135c1:	cmp    $0x8,%rax
   135c5:	jne    135d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x13f4>
   135c7:	movzbl 0x7(%rcx),%eax
   135cb:	cmp    %al,0x7(%rdi)
   135ce:	jne    134d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x12f4>
   135d4:	mov    0xb8(%rsp),%rax
   135dc:	mov    %rax,0x45b05(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   135e3:	cmpq   $0x0,0x1d0(%rbp)
   135eb:	jns    12c12 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xa32>
   135f1:	jmp    5b34 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0xa3>
   135f6:	cs nopw 0x0(%rax,%rax,1)
   13600:	mov    0x0(%rbp),%rdi
   13604:	mov    %r15,%rdx
   13607:	call   ee00 <_ZN9monowords7runtime11resizePagesEPcmm>
   1360c:	mov    %r15,0x8(%rbp)
   13610:	mov    %rax,0x0(%rbp)
   13614:	mov    %r13,0x10(%rbp)
   13618:	jmp    13316 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1136>
   1361d:	nopl   (%rax)
   13620:	call   e810 <_ZN9monowords7runtime13raiseOverflowEv>
   13625:	nopl   (%rax)
   13628:	mov    (%rsp),%rsi
   1362c:	mov    0x8(%rsp),%rdx
   13631:	call   fef0 <_ZN9monowords7wordset9WordArena5storeESt17basic_string_viewIcSt11char_traitsIcEE>
   13636:	jmp    12c5f <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xa7f>
   1363b:	nopl   0x0(%rax,%rax,1)
   13640:	movzbl (%rdx),%ecx
   13643:	mov    $0x1,%esi
   13648:	mov    %rcx,%rax
   1364b:	and    $0x7f,%eax
   1364e:	test   %cl,%cl
   13650:	jns    13675 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1495>
   13652:	xor    %ecx,%ecx
   13654:	nopl   0x0(%rax)
   13658:	movzbl (%rsi,%rdx,1),%r10d
   1365d:	add    $0x7,%ecx
   13660:	add    $0x1,%rsi
   13664:	mov    %r10,%rdi
   13667:	and    $0x7f,%edi
   1366a:	shl    %cl,%rdi
   1366d:	or     %rdi,%rax
   13670:	test   %r10b,%r10b
   13673:	js     13658 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1478>
   13675:	lea    (%rdx,%rsi,1),%rdi
   13679:	jmp    125e2 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x402>
   1367e:	mov    %rsi,%rdx
   13681:	mov    0x8(%rsp),%rsi
   13686:	mov    %r9,0x48(%rsp)
   1368b:	mov    %r8,0x38(%rsp)
   13690:	call   5220 <memcmp@plt>
   13695:	mov    0x38(%rsp),%r8
   1369a:	mov    0x48(%rsp),%r9
   1369f:	movabs $0xffffffffffff,%r11
   136a9:	test   %eax,%eax
   136ab:	sete   %al
   136ae:	jmp    12ea2 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xcc2>
   136b3:	lea    0x58(%rbp),%rdi
   136b7:	mov    %r8,%rsi
   136ba:	mov    %r8,0x48(%rsp)
   136bf:	mov    %rdi,0x50(%rsp)
   136c4:	call   120e0 <_ZNK9monowords7wordset11FilledSlots14firstClearFromEm>
   136c9:	mov    0x48(%rsp),%r8
   136ce:	test   %rax,%rax
   136d1:	mov    %rax,0x38(%rsp)
   136d6:	jns    128f5 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x715>
   136dc:	mov    0x50(%rsp),%rdi
   136e1:	xor    %esi,%esi
   136e3:	call   120e0 <_ZNK9monowords7wordset11FilledSlots14firstClearFromEm>
   136e8:	mov    0x48(%rsp),%r8
   136ed:	mov    %rax,0x38(%rsp)
   136f2:	jmp    128f5 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x715>
   136f7:	mov    0x1d8(%rbp),%rdx
   136fe:	mov    %rbx,%rsi
   13701:	mov    $0x1,%eax
   13706:	mov    %ebx,%ecx
   13708:	sar    $0x6,%rsi
   1370c:	shl    %cl,%rax
   1370f:	or     %rax,(%rdx,%rsi,8)
   13713:	jmp    12d70 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xb90>
   13718:	mov    0x68(%rbp),%rcx
   1371c:	mov    %rbx,%rdx
   1371f:	mov    $0x1,%esi
   13724:	sub    $0x1,%rax
   13728:	shr    $0x6,%rdx
   1372c:	mov    %rsi,%r11
   1372f:	lea    (%rcx,%rdx,8),%rdi
   13733:	mov    %ebx,%ecx
   13735:	shl    %cl,%r11
   13738:	mov    (%rdi),%rcx
   1373b:	or     %r11,%rcx
   1373e:	mov    %rcx,(%rdi)
   13741:	cmp    $0xffffffffffffffff,%rcx
   13745:	je     13c8f <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1aaf>
   1374b:	and    %rax,%r14
   1374e:	mov    %rbx,%rdx
   13751:	sub    %r14,%rdx
   13754:	and    %rdx,%rax
   13757:	cmp    $0x7,%rax
   1375b:	jle    12d67 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xb87>
   13761:	lea    0x120(%rbp),%rdi
   13768:	mov    %rbx,%rdx
   1376b:	mov    %rbp,%rsi
   1376e:	call   119e0 <_ZN9monowords7wordset8FarWords4fileERKNS0_9SlotArrayEl>
   13773:	jmp    12d67 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0xb87>
   13778:	movq   $0x8a,0x70(%rsp)
   13781:	mov    0x38(%rsp),%rdi
   13786:	mov    %r15,%r8
   13789:	mov    %r12,%rcx
   1378c:	mov    %rbp,%rdx
   1378f:	mov    %rbp,%rsi
   13792:	call   16a10 <_ZN9monowords7wordset12_GLOBAL__N_110placeAgainILb1ELb0EEEvRNS_7runtime10FrameScopeERNS0_7HashSetERNS0_9SlotArrayElRNS0_11FilledSlotsE.constprop.0>
   13797:	jmp    133b1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x11d1>
   1379c:	call   5320 <munmap@plt>
   137a1:	mov    0x138(%rsp),%rsi
   137a9:	mov    0x130(%rsp),%rdi
   137b1:	jmp    1325f <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x107f>
   137b6:	test   %rax,%rax
   137b9:	jne    13bd5 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x19f5>
   137bf:	mov    %r14,%r15
   137c2:	lea    0xe8(%rsp),%r12
   137ca:	mov    %rbp,0x50(%rsp)
   137cf:	lea    0xd0(%rsp),%r8
   137d7:	and    %r9,%r15
   137da:	mov    %r12,%rax
   137dd:	mov    %r14,%rbp
   137e0:	mov    %r10,%r12
   137e3:	mov    %r15,0x48(%rsp)
   137e8:	mov    %r15,%rbx
   137eb:	mov    %r8,%r14
   137ee:	mov    %r9,%r15
   137f1:	movabs $0xffffffffffff,%r13
   137fb:	mov    %rax,%r10
   137fe:	jmp    1383b <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x165b>
   13800:	movq   $0x0,0xf8(%rsp)
   1380c:	add    $0x1,%rbx
   13810:	mov    %r10,0x458d1(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   13817:	movq   $0x20,0xf8(%rsp)
   13823:	jo     13d7a <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1b9a>
   13829:	mov    0xe8(%rsp),%rax
   13831:	and    %r15,%rbx
   13834:	mov    %rax,0x458ad(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   1383b:	mov    %rbx,%rax
   1383e:	shl    $0x4,%rax
   13842:	add    %r12,%rax
   13845:	mov    (%rax),%rdx
   13848:	movq   $0x0,0xe0(%rsp)
   13854:	mov    %r14,0x4588d(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   1385b:	movq   $0x4b,0xe0(%rsp)
   13867:	mov    0xd0(%rsp),%rcx
   1386f:	mov    %rcx,0x45872(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   13876:	test   %rdx,%rdx
   13879:	je     13c5a <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1a7a>
   1387f:	cmp    (%rax),%rbp
   13882:	jne    13800 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1620>
   13888:	mov    0x8(%rax),%rax
   1388c:	mov    %rax,%rdi
   1388f:	and    %r13,%rax
   13892:	shr    $0x30,%rdi
   13896:	mov    %rax,%rsi
   13899:	and    $0x7fff,%edi
   1389f:	cmp    $0x7fff,%rdi
   138a6:	je     13c20 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1a40>
   138ac:	mov    (%rsp),%rdx
   138b0:	mov    0x8(%rsp),%rcx
   138b5:	mov    %r10,0x38(%rsp)
   138ba:	call   b4f0 <_ZN9monowords7wordset9sameBytesESt17basic_string_viewIcSt11char_traitsIcEES4_>
   138bf:	mov    0x38(%rsp),%r10
   138c4:	test   %al,%al
   138c6:	je     13800 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1620>
   138cc:	mov    %r15,%r9
   138cf:	mov    0x48(%rsp),%r15
   138d4:	mov    %rbx,%rax
   138d7:	mov    %rbp,%r14
   138da:	mov    0x50(%rsp),%rbp
   138df:	mov    $0x0,%edx
   138e4:	sub    %r15,%rax
   138e7:	and    %r9,%rax
   138ea:	sub    $0x7,%rax
   138ee:	cmovs  %rdx,%rax
   138f2:	sub    %rax,0x1d0(%rbp)
   138f9:	jmp    135d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x13f4>
   138fe:	cmp    $0x8,%r8
   13902:	jg     13b7b <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x199b>
   13908:	mov    0x38(%rsp),%rbx
   1390d:	not    %rbx
   13910:	jmp    135d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x13f4>
   13915:	mov    %rsi,%rcx
   13918:	cmp    $0x10,%rsi
   1391c:	ja     13ab6 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x18d6>
   13922:	mov    -0x8(%rdi,%rsi,1),%rax
   13927:	mov    0x8(%rsp),%rsi
   1392c:	mov    (%rdi),%rdx
   1392f:	xor    -0x8(%rsi,%rcx,1),%rax
   13934:	xor    (%rsi),%rdx
   13937:	or     %rdx,%rax
   1393a:	sete   %al
   1393d:	test   %al,%al
   1393f:	je     134d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x12f4>
   13945:	jmp    135d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x13f4>
   1394a:	lea    0x120(%rbp),%rdi
   13951:	mov    %r13,%rsi
   13954:	call   fdc0 <_ZN9monowords7wordset8FarWords5resetEl>
   13959:	movzbl 0x1c8(%rbp),%eax
   13960:	cmp    $0x101,%rbx
   13967:	je     13b04 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1924>
   1396d:	movq   $0x8a,0x70(%rsp)
   13976:	test   %al,%al
   13978:	je     13781 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x15a1>
   1397e:	mov    0x38(%rsp),%rdi
   13983:	mov    %r15,%r8
   13986:	mov    %r12,%rcx
   13989:	mov    %rbp,%rdx
   1398c:	mov    %rbp,%rsi
   1398f:	call   16250 <_ZN9monowords7wordset12_GLOBAL__N_110placeAgainILb1ELb1EEEvRNS_7runtime10FrameScopeERNS0_7HashSetERNS0_9SlotArrayElRNS0_11FilledSlotsE.constprop.0>
   13994:	jmp    133b1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x11d1>
   13999:	mov    0x138(%rsp),%rax
   139a1:	mov    0x130(%rsp),%rdx
   139a9:	movq   $0x0,0x138(%rsp)
   139b5:	mov    0x58(%rbp),%rdi
   139b9:	mov    0x60(%rbp),%rsi
   139bd:	movq   $0x0,0x130(%rsp)
   139c9:	mov    %rax,0x60(%rbp)
   139cd:	mov    %rdx,0x58(%rbp)
   139d1:	call   cd30 <_ZN9monowords7runtime10unmapPagesEPcm>
   139d6:	mov    0x190(%rsp),%rax
   139de:	movdqa 0x140(%rsp),%xmm6
   139e7:	movdqa 0x150(%rsp),%xmm7
   139f0:	movups %xmm6,0x68(%rbp)
   139f4:	movdqa 0x160(%rsp),%xmm6
   139fd:	movups %xmm7,0x78(%rbp)
   13a01:	movdqa 0x170(%rsp),%xmm7
   13a0a:	movups %xmm6,0x88(%rbp)
   13a11:	movdqa 0x180(%rsp),%xmm6
   13a1a:	movups %xmm7,0x98(%rbp)
   13a21:	movdqu 0x198(%rsp),%xmm7
   13a2a:	mov    %rax,0xb8(%rbp)
   13a31:	mov    0x1e8(%rsp),%rax
   13a39:	movups %xmm6,0xa8(%rbp)
   13a40:	movdqu 0x1a8(%rsp),%xmm6
   13a49:	movups %xmm7,0xc0(%rbp)
   13a50:	movdqu 0x1b8(%rsp),%xmm7
   13a59:	mov    %rax,0x110(%rbp)
   13a60:	mov    0x1f0(%rsp),%eax
   13a67:	movups %xmm6,0xd0(%rbp)
   13a6e:	movdqu 0x1c8(%rsp),%xmm6
   13a77:	movups %xmm7,0xe0(%rbp)
   13a7e:	movdqu 0x1d8(%rsp),%xmm7
   13a87:	mov    %eax,0x118(%rbp)
   13a8d:	movups %xmm6,0xf0(%rbp)
   13a94:	movups %xmm7,0x100(%rbp)
   13a9b:	jmp    133be <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x11de>
   13aa0:	mov    %rdx,%rdi
   13aa3:	call   ec50 <_ZN9monowords7runtime12_GLOBAL__N_111tryMapPagesEm.lto_priv.0>
   13aa8:	test   %rax,%rax
   13aab:	jne    13338 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1158>
   13ab1:	call   ea60 <_ZN9monowords7runtime13raiseOutOfMemEv>
   13ab6:	cmp    $0x20,%rsi
   13aba:	ja     13bda <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x19fa>
   13ac0:	mov    0x8(%rsp),%rsi
   13ac5:	mov    (%rdi),%rax
   13ac8:	mov    0x8(%rdi),%rdx
   13acc:	xor    (%rsi),%rax
   13acf:	xor    0x8(%rsi),%rdx
   13ad3:	or     %rdx,%rax
   13ad6:	mov    -0x10(%rdi,%rcx,1),%rdx
   13adb:	xor    -0x10(%rsi,%rcx,1),%rdx
   13ae0:	or     %rdx,%rax
   13ae3:	mov    -0x8(%rdi,%rcx,1),%rdx
   13ae8:	xor    -0x8(%rsi,%rcx,1),%rdx
   13aed:	or     %rdx,%rax
   13af0:	sete   %al
   13af3:	jmp    1393d <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x175d>
   13af8:	lea    -0x1(%rax),%rsi
   13afc:	mov    %rbx,%rdi
   13aff:	call   e840 <_ZN9monowords7runtime16raiseIndexError2Ell>
   13b04:	movq   $0x8d,0x70(%rsp)
   13b0d:	test   %al,%al
   13b0f:	je     13396 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x11b6>
   13b15:	mov    0x38(%rsp),%rdi
   13b1a:	mov    %r15,%r8
   13b1d:	mov    %r12,%rcx
   13b20:	mov    %rbp,%rsi
   13b23:	lea    0x80(%rsp),%rdx
   13b2b:	call   170b0 <_ZN9monowords7wordset12_GLOBAL__N_110placeAgainILb0ELb1EEEvRNS_7runtime10FrameScopeERNS0_7HashSetERNS0_9SlotArrayElRNS0_11FilledSlotsE.constprop.0>
   13b30:	jmp    133b1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x11d1>
   13b35:	movzbl (%rdx),%ecx
   13b38:	mov    $0x1,%esi
   13b3d:	mov    %rcx,%rax
   13b40:	and    $0x7f,%eax
   13b43:	test   %cl,%cl
   13b45:	jns    13b72 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1992>
   13b47:	mov    %r14,0x48(%rsp)
   13b4c:	xor    %ecx,%ecx
   13b4e:	xchg   %ax,%ax
   13b50:	movzbl (%rsi,%rdx,1),%r14d
   13b55:	add    $0x7,%ecx
   13b58:	add    $0x1,%rsi
   13b5c:	mov    %r14,%rdi
   13b5f:	and    $0x7f,%edi
   13b62:	shl    %cl,%rdi
   13b65:	or     %rdi,%rax
   13b68:	test   %r14b,%r14b
   13b6b:	js     13b50 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1970>
   13b6d:	mov    0x48(%rsp),%r14
   13b72:	lea    (%rdx,%rsi,1),%rdi
   13b76:	jmp    13519 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1339>
   13b7b:	mov    (%rsp),%rdx
   13b7f:	mov    0x8(%rsp),%rcx
   13b84:	mov    %r14,%r8
   13b87:	mov    %rbp,%rsi
   13b8a:	lea    0x120(%rbp),%rdi
   13b91:	call   f380 <_ZNK9monowords7wordset8FarWords4findERKNS0_9SlotArrayESt17basic_string_viewIcSt11char_traitsIcEEl>
   13b96:	mov    %rax,%rbx
   13b99:	test   %rax,%rax
   13b9c:	js     13908 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1728>
   13ba2:	jmp    135d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x13f4>
   13ba7:	call   e810 <_ZN9monowords7runtime13raiseOverflowEv>
   13bac:	mov    0xb8(%rsp),%rax
   13bb4:	mov    %rax,0x4552d(%rip)        # 590e8 <_ZN9monowords7runtime9frameHeadE>
   13bbb:	cmpq   $0x0,0x1d0(%rbp)
   13bc3:	js     13dc6 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1be6>
   13bc9:	mov    $0xffffffffffffffff,%rbx
   13bd0:	jmp    126e7 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x507>
   13bd5:	call   e810 <_ZN9monowords7runtime13raiseOverflowEv>
   13bda:	mov    %rsi,%rdx
   13bdd:	mov    0x8(%rsp),%rsi
   13be2:	mov    %r9,0x58(%rsp)
   13be7:	mov    %r8,0x50(%rsp)
   13bec:	mov    %r10,0x48(%rsp)
   13bf1:	call   5220 <memcmp@plt>
   13bf6:	mov    0x48(%rsp),%r10
   13bfb:	mov    0x50(%rsp),%r8
   13c00:	movabs $0xffffffffffff,%r11
   13c0a:	test   %eax,%eax
   13c0c:	mov    0x58(%rsp),%r9
   13c11:	jne    134d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x12f4>
   13c17:	jmp    135d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x13f4>
   13c1c:	nopl   0x0(%rax)
   13c20:	movzbl (%rax),%edx
   13c23:	mov    %rdx,%rdi
   13c26:	and    $0x7f,%edi
   13c29:	test   %dl,%dl
   13c2b:	mov    $0x1,%edx
   13c30:	jns    13c51 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1a71>
   13c32:	xor    %ecx,%ecx
   13c34:	movzbl (%rdx,%rax,1),%r8d
   13c39:	add    $0x7,%ecx
   13c3c:	add    $0x1,%rdx
   13c40:	mov    %r8,%rsi
   13c43:	and    $0x7f,%esi
   13c46:	shl    %cl,%rsi
   13c49:	or     %rsi,%rdi
   13c4c:	test   %r8b,%r8b
   13c4f:	js     13c34 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1a54>
   13c51:	lea    (%rax,%rdx,1),%rsi
   13c55:	jmp    138ac <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x16cc>
   13c5a:	mov    %r15,%r9
   13c5d:	mov    0x48(%rsp),%r15
   13c62:	mov    %rbx,%rax
   13c65:	mov    %rbp,%r14
   13c68:	mov    0x50(%rsp),%rbp
   13c6d:	mov    $0x0,%edx
   13c72:	not    %rbx
   13c75:	sub    %r15,%rax
   13c78:	and    %r9,%rax
   13c7b:	sub    $0x7,%rax
   13c7f:	cmovs  %rdx,%rax
   13c83:	sub    %rax,0x1d0(%rbp)
   13c8a:	jmp    135d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x13f4>
   13c8f:	mov    0x118(%rbp),%edi
   13c95:	test   %edi,%edi
   13c97:	jle    1374b <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x156b>
   13c9d:	mov    0x70(%rbp),%rcx
   13ca1:	mov    %rbx,%r8
   13ca4:	shr    $0xc,%r8
   13ca8:	lea    (%rcx,%r8,8),%r8
   13cac:	mov    %edx,%ecx
   13cae:	shl    %cl,%rsi
   13cb1:	mov    (%r8),%rcx
   13cb4:	or     %rsi,%rcx
   13cb7:	mov    %rcx,(%r8)
   13cba:	cmp    $0xffffffffffffffff,%rcx
   13cbe:	jne    1374b <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x156b>
   13cc4:	mov    $0x2,%esi
   13cc9:	mov    $0x1,%r8d
   13ccf:	jmp    13d02 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1b22>
   13cd1:	mov    0x68(%rbp,%rsi,8),%r9
   13cd6:	mov    %rdx,%rcx
   13cd9:	shr    $0xc,%rdx
   13cdd:	add    $0x1,%rsi
   13ce1:	shr    $0x6,%rcx
   13ce5:	lea    (%r9,%rdx,8),%r9
   13ce9:	mov    %r8,%rdx
   13cec:	shl    %cl,%rdx
   13cef:	or     (%r9),%rdx
   13cf2:	mov    %rdx,(%r9)
   13cf5:	cmp    $0xffffffffffffffff,%rdx
   13cf9:	jne    1374b <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x156b>
   13cff:	mov    %rcx,%rdx
   13d02:	cmp    %esi,%edi
   13d04:	jge    13cd1 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x1af1>
   13d06:	jmp    1374b <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x156b>
   13d0b:	lea    0x58(%rbp),%r15
   13d0f:	mov    %r13,%rsi
   13d12:	mov    %r9,0x50(%rsp)
   13d17:	mov    %r15,%rdi
   13d1a:	mov    %r10,0x48(%rsp)
   13d1f:	call   120e0 <_ZNK9monowords7wordset11FilledSlots14firstClearFromEm>
   13d24:	mov    0x48(%rsp),%r10
   13d29:	mov    0x50(%rsp),%r9
   13d2e:	test   %rax,%rax
   13d31:	mov    %rax,0x38(%rsp)
   13d36:	jns    134a0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x12c0>
   13d3c:	xor    %esi,%esi
   13d3e:	mov    %r15,%rdi
   13d41:	call   120e0 <_ZNK9monowords7wordset11FilledSlots14firstClearFromEm>
   13d46:	mov    0x50(%rsp),%r9
   13d4b:	mov    0x48(%rsp),%r10
   13d50:	mov    %rax,0x38(%rsp)
   13d55:	jmp    134a0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x12c0>
   13d5a:	call   e810 <_ZN9monowords7runtime13raiseOverflowEv>
   13d5f:	mov    $0xffffffffffffffff,%rbx
   13d66:	jmp    135d4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE+0x13f4>
   13d6b:	call   e810 <_ZN9monowords7runtime13raiseOverflowEv>
   13d70:	call   e810 <_ZN9monowords7runtime13raiseOverflowEv>
   13d75:	call   e810 <_ZN9monowords7runtime13raiseOverflowEv>
   13d7a:	call   e810 <_ZN9monowords7runtime13raiseOverflowEv>
   13d7f:	call   e810 <_ZN9monowords7runtime13raiseOverflowEv>
   13d84:	call   e810 <_ZN9monowords7runtime13raiseOverflowEv>
   13d89:	call   e810 <_ZN9monowords7runtime13raiseOverflowEv>
   13d8e:	mov    %rax,%rdi
   13d91:	jmp    5aa0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0xf>
   13d96:	mov    %rax,%rdi
   13d99:	jmp    5ac3 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0x32>
   13d9e:	mov    %rax,%rdi
   13da1:	jmp    5ad4 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0x43>
   13da6:	mov    %rax,%rdi
   13da9:	jmp    5a91 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold>
   13dae:	mov    %rax,%rbx
   13db1:	jmp    5afa <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0x69>
   13db6:	mov    %rax,%rbx
   13db9:	jmp    5ae5 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0x54>
   13dbe:	mov    %rax,%rdi
   13dc1:	jmp    5b20 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0x8f>
   13dc6:	jmp    5b49 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0xb8>
   13dcb:	mov    %rax,%rdi
   13dce:	jmp    5b12 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0x81>
   13dd3:	mov    %rax,%rdi
   13dd6:	jmp    5aa0 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0xf>
   13ddb:	jmp    5b63 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0xd2>
   13de0:	jmp    5b41 <_ZN9monowords7wordset9inclKnownERNS0_7HashSetESt4spanIKNS0_9KnownWordELm18446744073709551615EE.cold+0xb0>
   13de5:	data16 cs nopw 0x0(%rax,%rax,1)

