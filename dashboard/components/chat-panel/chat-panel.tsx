'use client';

import { MessageCircle, X } from 'lucide-react';
import Link from 'next/link';
import { useEffect, useRef, useState, type FormEvent, type PointerEvent as ReactPointerEvent } from 'react';
import { useAuthStore } from '@/components/auth/use-auth-store';
import { ThinkingIndicator } from '@/components/ui/thinking-indicator';
import { chatFailureText, pageChatSessionId, sendChatMessage, STARTERS } from '@/lib/chat';
import { downwardSpeed, sheetReleaseCloses } from '@/lib/chat/sheet';
import { cn } from '@/lib/cn';
import { routePath } from '@/lib/routes';
import { useWideScreen } from './use-wide-screen';

interface PanelMessage {
  id: number;
  role: 'user' | 'ruvo';
  text: string;
  suggestions: string[];
}

const FOCUS_DELAY_MS = 240;

/** Pulling the sheet down by its handle; released far or fast enough, it closes. */
function useSheetDrag(onClose: () => void) {
  const [offset, setOffset] = useState(0);
  const drag = useRef<{ startY: number; last: { y: number; t: number }; prev: { y: number; t: number } } | null>(null);
  const onPointerDown = (event: ReactPointerEvent<HTMLElement>) => {
    event.currentTarget.setPointerCapture(event.pointerId);
    const point = { y: event.clientY, t: event.timeStamp };
    drag.current = { startY: event.clientY, last: point, prev: point };
  };
  const onPointerMove = (event: ReactPointerEvent<HTMLElement>) => {
    if (!drag.current) return;
    drag.current.prev = drag.current.last;
    drag.current.last = { y: event.clientY, t: event.timeStamp };
    setOffset(Math.max(0, event.clientY - drag.current.startY));
  };
  const onPointerUp = (event: ReactPointerEvent<HTMLElement>) => {
    const current = drag.current;
    drag.current = null;
    if (!current) return;
    const moved = Math.max(0, event.clientY - current.startY);
    setOffset(0);
    if (sheetReleaseCloses(moved, downwardSpeed(current.prev, { y: event.clientY, t: event.timeStamp }))) onClose();
  };
  return { offset, handlers: { onPointerDown, onPointerMove, onPointerUp, onPointerCancel: onPointerUp } };
}

function Panel({
  onClose,
  messages,
  setMessages,
}: {
  onClose: () => void;
  messages: PanelMessage[];
  setMessages: (change: (current: PanelMessage[]) => PanelMessage[]) => void;
}) {
  const [input, setInput] = useState('');
  const [pending, setPending] = useState(false);
  const busy = useRef(false);
  const nextId = useRef(messages.length + 1);
  const list = useRef<HTMLDivElement>(null);
  const field = useRef<HTMLInputElement>(null);
  const wide = useWideScreen();
  const sheet = useSheetDrag(onClose);

  useEffect(() => {
    const timer = setTimeout(() => field.current?.focus(), FOCUS_DELAY_MS);
    return () => clearTimeout(timer);
  }, []);

  useEffect(() => {
    const end = list.current;
    end?.scrollTo?.({ top: end.scrollHeight, behavior: 'smooth' });
  }, [messages.length, pending]);

  const add = (role: PanelMessage['role'], text: string, suggestions: string[] = []) =>
    setMessages((current) => [...current, { id: nextId.current++, role, text, suggestions }]);

  const send = async (raw: string) => {
    const text = raw.trim();
    if (text === '' || busy.current) return;
    busy.current = true;
    add('user', text);
    setPending(true);
    try {
      const reply = await sendChatMessage(pageChatSessionId(), text);
      add('ruvo', reply.text, reply.suggestions);
    } catch (error) {
      add('ruvo', chatFailureText(error));
    } finally {
      busy.current = false;
      setPending(false);
    }
  };

  const submit = (event: FormEvent) => {
    event.preventDefault();
    const text = input;
    if (text.trim() === '' || busy.current) return;
    setInput('');
    void send(text);
  };

  const reset = () => {
    setMessages(() => []);
    setInput('');
  };

  const body = (
    <div
      role="dialog"
      aria-label="Ask Ruvo brain chat"
      data-chat-panel=""
      style={wide ? undefined : { transform: `translateY(${sheet.offset}px)` }}
      className={cn(
        'ruvo-glass flex flex-col bg-ruvo-surface shadow-lg',
        wide
          ? 'fixed bottom-24 right-6 z-(--z-drawer) h-[min(36rem,calc(100dvh-8rem))] w-96'
          : 'fixed inset-x-0 bottom-0 z-(--z-modal) h-[85dvh] rounded-b-none',
      )}
    >
      {wide ? null : (
        <div {...sheet.handlers} data-chat-handle="" className="flex cursor-grab touch-none justify-center py-2">
          <span aria-hidden="true" className="h-1.5 w-10 rounded-full bg-ruvo-rule-strong" />
        </div>
      )}
      <div className="flex items-start justify-between gap-3 border-b border-ruvo-rule px-4 py-3">
        <div className="flex flex-col">
          <h2 className="ruvo-serif text-heading text-ruvo-text">Ask Ruvo</h2>
          <p className="text-body text-ruvo-text-secondary">Talk to the brain.</p>
          <p className="whitespace-pre-wrap text-label text-ruvo-text-muted">
            On the Ruvo cloud brain. No keys needed.
          </p>
        </div>
        <div className="flex items-center gap-1">
          {messages.length > 0 ? (
            <button
              type="button"
              onClick={reset}
              className="px-2 text-label text-ruvo-text-secondary hover:text-ruvo-text"
            >
              Reset
            </button>
          ) : null}
          <button
            type="button"
            aria-label="Close"
            onClick={onClose}
            className="inline-flex size-9 items-center justify-center rounded-(--radius-md) text-ruvo-text-secondary hover:text-ruvo-text"
          >
            <X aria-hidden="true" className="size-5" />
          </button>
        </div>
      </div>
      <div ref={list} className="flex flex-1 flex-col gap-3 overflow-y-auto px-4 py-3" data-chat-messages="">
        {messages.length === 0 ? (
          <div className="flex flex-col gap-3">
            <p className="text-body text-ruvo-text">Ask anything about your customers and numbers.</p>
            <p className="text-label text-ruvo-text-secondary">
              How to change hours, passwords, or staff? That&apos;s{' '}
              <Link href={routePath('help')} onClick={onClose} className="text-ruvo-brass underline">
                Help
              </Link>
              , not this widget.
            </p>
            <div className="flex flex-col gap-2">
              {STARTERS.map((starter) => (
                <button
                  key={starter}
                  type="button"
                  onClick={() => void send(starter)}
                  className="rounded-(--radius-md) border border-ruvo-rule px-3 py-2 text-left text-body text-ruvo-text hover:bg-white/[0.04]"
                >
                  {starter}
                </button>
              ))}
            </div>
          </div>
        ) : (
          messages.map((message) => (
            <div
              key={message.id}
              data-chat-message={message.role}
              className={cn('flex flex-col gap-2', message.role === 'user' ? 'items-end' : 'items-start')}
            >
              <p
                className={cn(
                  'max-w-[85%] whitespace-pre-wrap rounded-(--radius-md) px-3 py-2 text-body',
                  message.role === 'user' ? 'bg-ruvo-brass-soft text-ruvo-text' : 'bg-white/[0.04] text-ruvo-text',
                )}
              >
                {message.text}
              </p>
              {message.suggestions.length > 0 ? (
                <div className="flex flex-wrap gap-2">
                  {message.suggestions.map((suggestion) => (
                    <button
                      key={suggestion}
                      type="button"
                      onClick={() => void send(suggestion)}
                      className="rounded-full border border-ruvo-rule px-3 py-1 text-label text-ruvo-text-secondary hover:text-ruvo-text"
                    >
                      {suggestion}
                    </button>
                  ))}
                </div>
              ) : null}
            </div>
          ))
        )}
        <ThinkingIndicator active={pending} />
      </div>
      <form onSubmit={submit} className="flex gap-2 border-t border-ruvo-rule px-4 py-3">
        <input
          ref={field}
          value={input}
          onChange={(event) => setInput(event.target.value)}
          placeholder="Ask anything…"
          aria-label="Message Ruvo"
          className="min-h-11 min-w-0 flex-1 rounded-(--radius-md) border border-ruvo-rule-strong bg-transparent px-3 text-body text-ruvo-text outline-none focus:border-ruvo-brass"
        />
        <button type="submit" className="ruvo-button-primary min-h-11 px-4 text-body">
          Send
        </button>
      </form>
    </div>
  );

  if (wide) return body;
  return (
    <>
      <div
        aria-hidden="true"
        data-chat-backdrop=""
        onClick={onClose}
        className="fixed inset-0 z-(--z-modal) bg-black/60"
      />
      {body}
    </>
  );
}

/**
 * "Ask Ruvo": a chat drawer on every screen. Only a session with a token can ask (the chat service takes a bearer
 * token, not the API service's cookies), so the launcher shows only while one is held.
 */
export function ChatPanel() {
  const token = useAuthStore((state) => state.token);
  const [mounted, setMounted] = useState(false);
  const [open, setOpen] = useState(false);
  const [messages, setMessages] = useState<PanelMessage[]>([]);
  useEffect(() => setMounted(true), []);
  if (!mounted || !token) return null;
  return (
    <>
      <button
        type="button"
        aria-label="Ask Ruvo"
        aria-expanded={open}
        onClick={() => setOpen((value) => !value)}
        className="ruvo-button-primary fixed bottom-20 right-4 z-(--z-drawer) flex min-h-11 items-center gap-2 rounded-full px-4 text-body shadow-lg md:bottom-6 md:right-6"
      >
        <MessageCircle aria-hidden="true" className="size-5" />
        Ask Ruvo
      </button>
      {open ? <Panel onClose={() => setOpen(false)} messages={messages} setMessages={setMessages} /> : null}
    </>
  );
}
