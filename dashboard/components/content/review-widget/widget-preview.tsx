import { aggregateLine, initials, widgetAggregate, type WidgetCard } from '@/lib/content/review-widget/cards';
import type { ReviewWidgetSettings } from '@/lib/content/types';
import { cn } from '@/lib/cn';
import { Stars } from './stars';

/** The widget as visitors will see it, drawn from the shown reviews and the current look. */
export function WidgetPreview({ shown, settings }: { shown: readonly WidgetCard[]; settings: ReviewWidgetSettings }) {
  const aggregate = widgetAggregate(shown);
  const dark = settings.theme === 'dark';
  const accent = settings.accent_color;
  return (
    <div
      className="flex flex-col gap-2"
      data-widget-preview=""
      data-layout={settings.layout}
      data-theme={settings.theme}
    >
      <h3 className="ruvo-eyebrow">Live preview</h3>
      <div
        className={cn(
          'flex flex-col gap-3 rounded-(--radius-md) border p-4',
          dark ? 'border-white/10 bg-[#10131a] text-[#f3efe5]' : 'border-black/10 bg-white text-[#1c1f26]',
        )}
      >
        <p className="flex items-center gap-2 text-body" data-aggregate="">
          <Stars filled={Math.round(aggregate.average)} colour={accent} />
          <span className="font-semibold">{aggregateLine(aggregate)}</span>
        </p>
        {settings.layout === 'badge' ? null : shown.length === 0 ? (
          <p className="text-body opacity-70">No reviews to show yet.</p>
        ) : (
          <ul
            className={cn(
              settings.layout === 'carousel' ? 'flex snap-x gap-3 overflow-x-auto pb-1' : 'grid grid-cols-2 gap-3',
            )}
          >
            {shown.map((entry) => (
              <li
                key={entry.id}
                data-preview-review={entry.id}
                className={cn(
                  'flex flex-col gap-1.5 rounded-(--radius-md) border p-3',
                  dark ? 'border-white/10' : 'border-black/10',
                  settings.layout === 'carousel' && 'w-56 shrink-0 snap-start',
                )}
              >
                <div className="flex items-center gap-2">
                  <span
                    aria-hidden="true"
                    className="inline-flex size-8 items-center justify-center rounded-full text-label font-semibold text-white"
                    style={{ backgroundColor: accent }}
                  >
                    {initials(entry.reviewer_name)}
                  </span>
                  <span className="font-semibold">{entry.reviewer_name}</span>
                </div>
                <Stars filled={entry.rating} colour={accent} size="size-3.5" />
                <p className="text-body">{entry.text}</p>
              </li>
            ))}
          </ul>
        )}
      </div>
    </div>
  );
}
