import { Skeleton } from '@/components/ui/skeleton';

/** Where a Website section stands while its script loads. */
export function SectionLoading({ title }: { title: string }) {
  return (
    <section role="status" aria-label={`Loading ${title}`} className="ruvo-glass flex flex-col gap-4 p-4 md:p-6">
      <h2 className="ruvo-serif text-heading text-ruvo-text">{title}</h2>
      <Skeleton className="h-24" />
    </section>
  );
}
