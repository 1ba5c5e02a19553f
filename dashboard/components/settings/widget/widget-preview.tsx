import { MessageCircle } from 'lucide-react';
import { cn } from '@/lib/cn';
import type { WidgetForm } from '@/lib/settings/widget';
import { widgetPreview } from '@/lib/settings/widget';

/** The widget as a visitor would see it: the nudge, the open window with its header and greeting, the launcher. */
export function WidgetPreview({ form }: { form: WidgetForm }) {
  const look = widgetPreview(form);
  return (
    <aside aria-label="Preview" data-preview="" className="flex flex-col gap-3">
      <h2 className="ruvo-eyebrow">Preview</h2>
      <div
        className={cn('flex flex-col gap-3', look.left ? 'items-start' : 'items-end')}
        data-side={look.left ? 'left' : 'right'}
      >
        <p data-preview-nudge="" className="max-w-64 rounded-2xl bg-white px-3 py-2 text-label text-neutral-800 shadow">
          {look.nudge}
        </p>
        <div className="w-72 overflow-hidden rounded-2xl border border-ruvo-border-bright bg-white shadow-lg">
          <div
            data-preview-header=""
            className="flex items-center gap-2 px-3 py-2.5"
            style={{ background: look.brand, color: look.brandText }}
          >
            {look.logo ? (
              <img src={look.logo} alt="" className="size-8 rounded-full object-cover" />
            ) : (
              <span
                data-preview-initial=""
                className="flex size-8 items-center justify-center rounded-full text-body font-semibold"
                style={{ background: look.brandText, color: look.brand }}
              >
                {look.initial}
              </span>
            )}
            <span className="text-body font-semibold">{look.name}</span>
          </div>
          <div className="p-3">
            <p
              data-preview-greeting=""
              className="max-w-56 rounded-2xl bg-neutral-100 px-3 py-2 text-label text-neutral-800"
            >
              {look.greeting}
            </p>
          </div>
        </div>
        <span
          aria-hidden="true"
          className="flex size-12 items-center justify-center rounded-full shadow-lg"
          style={{ background: look.brand, color: look.brandText }}
        >
          <MessageCircle className="size-6" />
        </span>
      </div>
    </aside>
  );
}
