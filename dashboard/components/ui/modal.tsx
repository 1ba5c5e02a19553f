'use client';

import { X } from 'lucide-react';
import { useEffect, useId, useRef, useState, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { cn } from '@/lib/cn';
import { cycleFocus, focusableIn } from './focus-trap';

export interface ModalProps {
  open: boolean;
  onClose: () => void;
  title: ReactNode;
  description?: ReactNode;
  dismissable?: boolean;
  panelClassName?: string;
  children?: ReactNode;
}

/**
 * A modal dialog over a dimmed backdrop. While open it holds the focus inside its panel and keeps the page behind
 * from scrolling; closing gives both back.
 */
export function Modal({ open, onClose, title, description, dismissable = true, panelClassName, children }: ModalProps) {
  const panel = useRef<HTMLDivElement>(null);
  const titleId = useId();
  const descriptionId = useId();
  const [mounted, setMounted] = useState(false);
  const closeRef = useRef(onClose);
  const dismissableRef = useRef(dismissable);
  closeRef.current = onClose;
  dismissableRef.current = dismissable;

  useEffect(() => setMounted(true), []);

  useEffect(() => {
    if (!open || !mounted) return;
    const previous = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const overflow = document.body.style.overflow;
    document.body.style.overflow = 'hidden';
    const root = panel.current;
    // A field marked data-autofocus takes the focus first; else the first focusable element, else the panel.
    if (root) (root.querySelector<HTMLElement>('[data-autofocus]') ?? focusableIn(root)[0] ?? root).focus();

    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape' && dismissableRef.current) {
        event.preventDefault();
        closeRef.current();
      } else if (event.key === 'Tab' && panel.current) {
        event.preventDefault();
        cycleFocus(panel.current, event.shiftKey);
      }
    };
    document.addEventListener('keydown', onKey);
    return () => {
      document.removeEventListener('keydown', onKey);
      document.body.style.overflow = overflow;
      previous?.focus();
    };
  }, [open, mounted]);

  if (!open || !mounted) return null;
  return createPortal(
    <div
      className="fixed inset-0 z-(--z-modal) flex items-center justify-center bg-black/60 p-4"
      onMouseDown={(event) => {
        if (event.target !== event.currentTarget || !dismissable) return;
        // Keep the press from moving the focus to the page, which would undo giving it back to the opener.
        event.preventDefault();
        onClose();
      }}
      data-modal-backdrop=""
    >
      <div
        ref={panel}
        role="dialog"
        aria-modal="true"
        aria-labelledby={titleId}
        aria-describedby={description ? descriptionId : undefined}
        tabIndex={-1}
        className={cn('ruvo-glass w-full max-w-lg bg-ruvo-surface p-5 outline-none md:p-6', panelClassName)}
      >
        <div className="mb-4 flex items-start justify-between gap-4">
          <div className="flex flex-col gap-1">
            <h2 id={titleId} className="ruvo-serif text-heading text-ruvo-text">
              {title}
            </h2>
            {description ? (
              <p id={descriptionId} className="text-body text-ruvo-text-secondary">
                {description}
              </p>
            ) : null}
          </div>
          {dismissable ? (
            <button
              type="button"
              aria-label="Close dialog"
              onClick={onClose}
              className="inline-flex size-11 shrink-0 items-center justify-center rounded-(--radius-md) text-ruvo-text-secondary hover:bg-white/5 hover:text-ruvo-text"
            >
              <X aria-hidden="true" className="size-5" />
            </button>
          ) : null}
        </div>
        {children}
      </div>
    </div>,
    document.body,
  );
}
